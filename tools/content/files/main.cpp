/*
 * Runs CopyFiles as a build step of its own through RunStep.
 */
#include "content/files/copy_files.h"
#include "content/frame/run_step.h"

int main(int argc, char** argv) {
    return glitzway::content::RunStep(argc, argv, glitzway::content::CopyFiles);
}
