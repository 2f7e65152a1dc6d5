/*
 * Registers the utility components and the string list asset with the engine's type registry; a
 * new one belongs in these lists.
 */
#include "util/util_types.h"

#include "engine/types/type_registry.h"
#include "util/routines/routine_tester.h"
#include "util/scene/camera_utils.h"
#include "util/text/string_list_asset.h"

namespace glitzway::util {

void RegisterUtilTypes(engine::TypeRegistry& types) {
    types.AddComponents<CameraLocator, CameraMovementData, RoutineTester>();
    types.AddAsset<StringListAsset>();
}

}  // namespace glitzway::util
