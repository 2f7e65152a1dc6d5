/*
 * Serves the event pictures and the friends' portraits as SVG text held in the program, so no
 * image files are needed. Two pictures are fixed texts, while a portrait is drawn on request by
 * filling one template with a row of colours and a hair path.
 */
#include "standin/server/game_server.h"

namespace glitzway::standin {
namespace {

// The raw string needs its own delimiter, because the fill that refers to the gradient contains a
// bracket followed by a quote, which would end a plain raw string there.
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

// SVG paints later shapes over earlier ones, so the star stands last to lie on top of the cup.
constexpr std::string_view kEventPrize = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
<g stroke="#150C2B" stroke-width="8" stroke-linejoin="round">
<path d="M55 42H22c0 40 16 56 44 60M145 42h33c0 40-16 56-44 60" fill="none"/>
<path d="M52 22h96v48c0 30-16 46-38 52v28H90v-28c-22-6-38-22-38-52z" fill="#FFC629"/>
<rect x="58" y="150" width="84" height="34" rx="8" fill="#9B5CFF"/></g>
<path d="m100 42 8 17 18 2-13 13 3 18-16-9-16 9 3-18-13-13 18-2z" fill="#FFF6E5"/></svg>)svg";

// These texts go into the SVG as they are, without escaping, so they must be plain colours and
// path data.
struct Portrait {
    // Also the picture's file name: "ava" is served as "ava.svg".
    std::string_view name;
    std::string_view backdrop;
    std::string_view skin;
    std::string_view hair;
    std::string_view shirt;
    /// How the hair is cut, as a path over a face centred at (100, 92).
    std::string_view hairPath;
};

// Names must differ, since `FriendPicture` stops at the first that fits. A new row is served
// without any other change here.
constexpr Portrait kPortraits[] = {
    {"ava", "#FF8FB1", "#F6C7A1", "#5B2A86", "#FFC629",
     "M52 96c-4-52 28-70 48-70s54 16 48 70c-8-24-22-36-48-38-26 2-40 14-48 38z"},
    {"milo", "#5BC0EB", "#C98B5F", "#2B1B17", "#F0453A",
     "M60 80c0-34 20-48 40-48s40 14 40 48c-14-12-26-16-40-16s-26 4-40 16z"},
    {"rosa", "#9BE564", "#E7B08A", "#C2272D", "#1D1145",
     "M46 120c-6-70 26-92 54-92s60 22 54 92c-4-30-14-52-30-60-20 10-40 10-58-2-12 10-18 34-20 62z"},
    {"theo", "#FFB347", "#8D5A3B", "#E8E1D5", "#2A9D8F",
     "M58 84c2-30 18-46 42-46s40 16 42 46c-10-6-20-20-42-20s-32 14-42 20z"},
    {"demo", "#C2278A", "#F2C9A0", "#3A2A1A", "#FFF6E5",
     "M54 90c0-44 22-62 46-62s48 18 46 62c-10-18-24-28-46-28s-36 10-46 28z"},
};

/// A friend's face, drawn round for the map's markers.
std::string PortraitSvg(const Portrait& p) {
    // The numbers in braces pick the arguments by position: {0} is the backdrop, {1} the skin, {2}
    // the hair, {3} the shirt and {4} the hair's path. The order of the shapes matters too: the
    // hair must follow the face to cover its top, and the eyes follow both. The face's ellipse is
    // centred at (100, 92), which the hair paths rely on, so moving it means redrawing them all. A
    // literal brace added to this text would have to be doubled.
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
<circle cx="100" cy="100" r="100" fill="{0}"/><circle cx="100" cy="100" r="84" fill="#FFF6E5" opacity=".25"/>
<path d="M30 200c6-46 34-62 70-62s64 16 70 62z" fill="{3}" stroke="#150C2B" stroke-width="6"/>
<rect x="86" y="118" width="28" height="26" rx="8" fill="{1}"/>
<ellipse cx="100" cy="92" rx="42" ry="46" fill="{1}" stroke="#150C2B" stroke-width="6"/>
<path d="{4}" fill="{2}" stroke="#150C2B" stroke-width="6" stroke-linejoin="round"/>
<circle cx="84" cy="96" r="6" fill="#150C2B"/><circle cx="116" cy="96" r="6" fill="#150C2B"/>
<path d="M86 114q14 12 28 0" fill="none" stroke="#150C2B" stroke-width="5" stroke-linecap="round"/>
<circle cx="72" cy="110" r="7" fill="#FF6F91" opacity=".5"/><circle cx="128" cy="110" r="7" fill="#FF6F91" opacity=".5"/>
</svg>)svg",
        p.backdrop, p.skin, p.hair, p.shirt, p.hairPath);
}

engine::HttpResponse FriendPicture(const Call& call) {
    for (const Portrait& portrait : kPortraits) {
        // The placeholder holds the whole last segment, so the ending is part of the comparison,
        // and "ava" alone gets the 404.
        if (call["picture"] == fmt::format("{}.svg", portrait.name)) {
            return {.body = PortraitSvg(portrait), .headers = {{"Content-Type", "image/svg+xml"}}};
        }
    }
    return {.status = 404, .body = "There is no such picture"};
}

// The handler keeps only a view, so the text must outlive the routes, as the constants above do.
// Each answer gets a copy of its own.
Routes::Handler Picture(std::string_view svg) {
    return [svg](const Call&) {
        return engine::HttpResponse{.body = std::string(svg), .headers = {{"Content-Type", "image/svg+xml"}}};
    };
}

}  // namespace

void AddPictureRoutes(Routes& routes) {
    // The first segment may be anything, and the handlers do not read it.
    routes.Add("GET", "{bucket}/events/banner.svg", Picture(kEventBanner));
    routes.Add("GET", "{bucket}/events/prize.svg", Picture(kEventPrize));
    routes.Add("GET", "{bucket}/friends/{picture}", FriendPicture);
}

}  // namespace glitzway::standin
