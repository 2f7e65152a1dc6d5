#include "standin/server/game_server.h"

namespace glitzway::standin {
namespace {

constexpr std::string_view kEventBanner = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="360">
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="360" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#1D1145"/><stop offset="1" stop-color="#C2278A"/></linearGradient>
<rect width="720" height="360" rx="28" fill="url(#sky)"/>
<path d="M130 330 190 0h130zM590 330 400 0h130zM60 330 10 40 110 0zM660 330 610 0l100 40z" fill="#FFF6E5" opacity=".2"/>
<path d="M0 270h60v-50h70v70h50v-40h60v-60h240v60h60v40h50v-80h70v60h60v62a28 28 0 0 1-28 28H28A28 28 0 0 1 0 332z"
 fill="#150C2B"/>
<rect x="255" y="205" width="210" height="44" rx="10" fill="#FFF6E5" stroke="#FFC629" stroke-width="8"/>
<path d="M325 320v-30a35 28 0 0 1 70 0v30z" fill="#FFC629"/><path d="M325 320h70l55 40H270z" fill="#F0453A"/>
<path d="m360 40 22 48 52 6-39 36 11 51-46-26-46 26 11-51-39-36 52-6z" fill="#FFC629" stroke="#150C2B" stroke-width="7"
 stroke-linejoin="round"/></svg>)svg";

constexpr std::string_view kEventPrize = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
<g stroke="#150C2B" stroke-width="8" stroke-linejoin="round">
<path d="M55 42H22c0 40 16 56 44 60M145 42h33c0 40-16 56-44 60" fill="none"/>
<path d="M52 22h96v48c0 30-16 46-38 52v28H90v-28c-22-6-38-22-38-52z" fill="#FFC629"/>
<rect x="58" y="150" width="84" height="34" rx="8" fill="#9B5CFF"/></g>
<path d="m100 42 8 17 18 2-13 13 3 18-16-9-16 9 3-18-13-13 18-2z" fill="#FFF6E5"/></svg>)svg";

Routes::Handler Picture(std::string_view svg) {
    return [svg](const Call&) {
        return engine::HttpResponse{.body = std::string(svg), .headers = {{"Content-Type", "image/svg+xml"}}};
    };
}

}  // namespace

void AddPictureRoutes(Routes& routes) {
    routes.Add("GET", "{bucket}/events/banner.svg", Picture(kEventBanner));
    routes.Add("GET", "{bucket}/events/prize.svg", Picture(kEventPrize));
}

}  // namespace glitzway::standin
