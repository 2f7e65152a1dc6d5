#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/frame/build.h"
#include "content/frame/file_bytes.h"
#include "support/temp_folder.h"

namespace glitzway::tests {

/// An empty content folder to put sources into, and the package that a step builds from it.
class ContentFolder : public testing::Test {
protected:
    std::filesystem::path content() const { return _folder / "content"; }
    std::filesystem::path package() const { return _folder / "package"; }

    void Put(const std::string& file, std::string_view text) const { content::WriteBytes(content() / file, text); }
    std::string Output(const std::string& file) const { return content::ReadBytes(package() / file); }

    content::Build NewBuild(std::string toolVersion = {}) const {
        return content::Build({content(), package(), _folder / "record"}, std::move(toolVersion));
    }

    /// The lines that the build would print, with paths from the content folder.
    std::vector<std::string> Problems(content::Build& build) const {
        std::vector<std::string> lines = build.problems().lines();
        for (std::string& line : lines) line.erase(0, content().string().size() + 1);
        return lines;
    }

private:
    TempFolder _folder;
};

}  // namespace glitzway::tests
