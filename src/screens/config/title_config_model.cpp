/*
 * Ties the three stored field names of a title row to its members.
 */
#include "screens/config/title_config_model.h"

namespace glitzway::screens {

void TitleConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("titles", titles);
    fields("descriptions", descriptions);
}

}  // namespace glitzway::screens
