/*
 * Runs BuildModels through RunStep, whose result becomes the exit status.
 */
#include "content/frame/run_step.h"
#include "content/models/build_models.h"

int main(int argc, char** argv) {
    return glitzway::content::RunStep(argc, argv, glitzway::content::BuildModels);
}
