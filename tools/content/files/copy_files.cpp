/*
 * Copies the files of two content folders into the package byte for byte, skipping those whose
 * recorded copy is current.
 */
#include "content/files/copy_files.h"

#include "content/frame/build.h"
#include "content/frame/file_bytes.h"

namespace glitzway::content {

void CopyFiles(Build& build) {
    for (const std::string_view folder : {"texts", "files"}) {
        for (const std::filesystem::path& file : build.Files(folder)) {
            // The path stays relative to the content folder, so the copy keeps its "texts" or
            // "files" folder.
            const std::string output = file.lexically_relative(build.contentFolder()).generic_string();
            const std::string bytes = ReadBytes(file);
            // IsCurrent must come first, as it notes the digest that Write records.
            if (!build.IsCurrent(output, bytes)) build.Write(output, bytes);
        }
    }
}

}  // namespace glitzway::content
