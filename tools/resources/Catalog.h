#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt::resources
{
using Path = std::filesystem::path;

/// One file that the game loads, and how to make it.
struct Product
{
    std::string name;
    Path source;
    std::string extension;
    /// Everything that decides the file's content.
    std::string recipe;
    /// The columns of its index line that follow the name and the path, each after a tab.
    std::string details;
    std::function<void(const Path& file)> make;
};

/// A folder of products with its index. A file's name holds a digest of its recipe, so a file that exists is up to
/// date, and a file that no product claims is stale.
class Catalog
{
public:
    explicit Catalog(Path folder) : m_Folder(std::move(folder)) {}

    /// Throws when the name is taken.
    void Add(Product product);

    /// Makes the missing files on all cores, writes the index and removes the rest. Returns a line per failure.
    std::vector<std::string> Build() const;

private:
    std::vector<std::string> MakeMissing() const;

    Path m_Folder;
    std::map<std::string, Product> m_Products;
};

std::string ReadFile(const Path& file);

/// The files of a folder that have this extension, in order of name.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension);
} // namespace cobalt::resources
