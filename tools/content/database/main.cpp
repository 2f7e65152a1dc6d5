/*
 * Runs BuildDatabase over AllTables as one content step, whose result is the exit code.
 */
#include "content/database/build_database.h"
#include "content/database/tables/all_tables.h"
#include "content/frame/run_step.h"

int main(int argc, char** argv) {
    using namespace glitzway::content;
    return RunStep(argc, argv, [](Build& build) { BuildDatabase(build, AllTables()); });
}
