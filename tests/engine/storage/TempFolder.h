/*
 * Gives storage tests two scope-bound helpers. TempFolder makes a uniquely named directory and
 * deletes the tree when it goes, while WriteFaultScope hands Files a hook that picks the write
 * step to fail and replaces it with an empty one at the end.
 */
#pragma once
// A fresh folder per test, removed with everything in it afterwards.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/Files.h"

namespace engine::testing_support {

class TempFolder {
public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "brevalto-store-XXXXXX").string();
        // mkdtemp rewrites the X's inside tmpl, so the buffer must be mutable; on failure the path
        // stays empty.
        path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec rather than throwing a
        // filesystem_error out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    size_t EntryCount() const {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(path_)) ++n;
        return n;
    }

private:
    std::string path_;
};

// Makes WriteAtomic fail at one step while it lives.
class WriteFaultScope {
public:
    explicit WriteFaultScope(Files::WriteStep failAt) {
        Files::SetWriteFault([failAt](Files::WriteStep step, const std::string&) { return step == failAt; });
    }
    ~WriteFaultScope() { Files::SetWriteFault({}); }
    WriteFaultScope(const WriteFaultScope&) = delete;
    WriteFaultScope& operator=(const WriteFaultScope&) = delete;
};

}  // namespace engine::testing_support
