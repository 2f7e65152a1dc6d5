#include "monetization/bridge/support/currencies.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/xml_reader.h"
#include "monetization/bridge/support/ovra_files.h"

namespace glitzway::monetization {
namespace {

using namespace engine;

std::map<std::string, int> ReadMinorUnits() {
    const auto xml = OvraUtils::ReadStreamingAssetsFile("iso_4217.xml");
    if (!xml) throw std::runtime_error("cannot read iso_4217.xml");

    std::map<std::string, int> minorUnits;
    std::string code, places;
    for (const XmlNode& node : ReadXml(*xml)) {
        if (node.kind == XmlNode::Kind::Text) {
            if (node.name == "Ccy") code = node.text;
            if (node.name == "CcyMnrUnts") places = node.text;
        } else if (node.kind == XmlNode::Kind::End && node.name == "CcyNtry") {
            if (!code.empty() && !places.empty()) minorUnits[code] = ParseInt(places).value_or(0);
            code = places = "";
        }
    }
    return minorUnits;
}

}  // namespace

int ConvertCurrency(const std::string& code, Decimal amount) {
    const std::map<std::string, int> minorUnits = ReadMinorUnits();
    const auto found = minorUnits.find(code);
    if (found != minorUnits.end()) return amount.ToMinorUnits(found->second);
    LogWarning("Failed to find currency for: {}", code);
    return 0;
}

}  // namespace glitzway::monetization
