/*
 * Brings a folder in line with a set of products. Build works in a fixed order: it makes what has
 * no file yet, writes an index of what exists, then deletes the leftovers. The presence of a file
 * alone decides whether its product is made, so these steps depend on FileName giving the same
 * answer throughout. A product that fails does not stop the others: its message is returned and
 * its index line is left out.
 */
#include "Catalog.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/core.h>

namespace cobalt::resources
{
namespace
{
/// Raised whenever the builder makes something else of the same recipe.
constexpr int kBuilderVersion = 2;
constexpr std::string_view kIndexName = "index.txt";

// The digest covers the unchanged name, so it tells "Big Cat" and "Big-Cat" apart although both
// have the stem Big_Cat.
std::string FileName(const Product& product)
{
    std::string stem = product.name;
    std::ranges::replace_if(
        stem, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    const size_t digest =
        std::hash<std::string>{}(fmt::format("{} {} {}", kBuilderVersion, product.name, product.recipe));
    return fmt::format("{}-{:016x}{}", stem, digest, product.extension);
}

/// An interrupted build leaves only a draft, never half a file under the final name.
void MakeWhole(const Path& file, const std::function<void(const Path&)>& make)
{
    // The draft lies in the same folder, so that the rename stays within one file system. A later
    // Build sweeps up a draft that was left behind.
    const Path draft = file.parent_path() / ("draft." + file.filename().string());
    make(draft);
    std::filesystem::rename(draft, file);
}
} // namespace

void Catalog::Add(Product product)
{
    const std::string name = product.name;
    if (const auto other = m_Products.find(name); other != m_Products.end())
        throw std::runtime_error(
            fmt::format("\"{}\" is already in {}", name, other->second.source.filename().string()));
    m_Products.emplace(name, std::move(product));
}

std::vector<std::string> Catalog::MakeMissing() const
{
    // The pointers stay valid because the map does not change while the workers run.
    std::vector<const Product*> missing;
    for (const auto& [name, product] : m_Products)
        if (!exists(m_Folder / FileName(product)))
            missing.push_back(&product);

    // With a slot per product the workers need no lock, and the messages end up in order of name.
    std::vector<std::string> failures(missing.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < missing.size(); i = next++)
        {
            const Product& product = *missing[i];
            // An exception that left the thread's function would end the program.
            try
            {
                MakeWhole(m_Folder / FileName(product), product.make);
            }
            catch (const std::exception& error)
            {
                failures[i] = fmt::format("{}: \"{}\": {}", product.source.string(), product.name, error.what());
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
    // Destroying a jthread joins it, so the failures are complete only after this.
    workers.clear();

    std::erase(failures, "");
    return failures;
}

std::vector<std::string> Catalog::Build() const
{
    create_directories(m_Folder);
    std::vector<std::string> failures = MakeMissing();

    std::set<Path> wanted{kIndexName};
    std::string index;
    for (const auto& [name, product] : m_Products)
    {
        const std::string file = FileName(product);
        wanted.insert(file);
        if (exists(m_Folder / file))
            index += fmt::format("{}\t{}{}\n", name, file, product.details);
    }
    MakeWhole(m_Folder / kIndexName, [&](const Path& draft) {
        // The flush makes a failed write show in the stream's state before the draft is renamed.
        if (!(std::ofstream(draft) << index << std::flush))
            throw std::runtime_error("cannot write " + draft.string());
    });

    // The new index is in place by now, so it does not name a file that goes here.
    for (const Path& file : std::filesystem::directory_iterator(m_Folder))
        if (!wanted.contains(file.filename()))
            remove_all(file);
    return failures;
}

std::string ReadFile(const Path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    if (is_directory(folder))
        for (const Path& file : std::filesystem::directory_iterator(folder))
            if (file.extension() == extension)
                files.push_back(file);
    // A directory is iterated in no particular order.
    std::ranges::sort(files);
    return files;
}
} // namespace cobalt::resources
