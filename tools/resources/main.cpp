// cobalt-resources: turns the text in resources/ into the files that the game loads. See docs/resources.md.

#include "Clips.h"
#include "Pictures.h"

#include <iostream>

#include <fcntl.h>
#include <sys/file.h>

namespace
{
using namespace cobalt::resources;

/// A folder of sources, which is built into the folder of the same name.
struct Kind
{
    std::string_view folder;
    std::string_view extension;
    std::vector<Product> (*read)(const Path& source);
};

constexpr Kind kKinds[] = {
    {"sprites", ".svg", ReadSprites}, {"music", ".abc", ReadTune}, {"sounds", ".sox", ReadSounds}};

/// Builds all that can be built, and returns a line for each thing that cannot.
std::vector<std::string> Build(const Kind& kind, const Path& sources, const Path& output)
{
    Catalog catalog(output / kind.folder);
    std::vector<std::string> failures;
    for (const Path& source : ListFiles(sources / kind.folder, kind.extension))
    {
        try
        {
            for (Product& product : kind.read(source))
                catalog.Add(std::move(product));
        }
        catch (const std::exception& error)
        {
            failures.push_back(source.string() + ": " + error.what());
        }
    }
    for (std::string& failure : catalog.Build())
        failures.push_back(std::move(failure));
    return failures;
}

bool BuildAll(const Path& sources, const Path& output)
{
    if (!is_directory(sources))
        throw std::runtime_error("there is no folder " + sources.string());

    // The presets share the output folder, so two builds take turns. The lock ends with the process.
    create_directories(output);
    flock(open(output.c_str(), O_RDONLY | O_CLOEXEC), LOCK_EX);

    bool succeeded = true;
    for (const Kind& kind : kKinds)
    {
        for (const std::string& failure : Build(kind, sources, output))
        {
            std::cerr << "error: " << failure << '\n';
            succeeded = false;
        }
    }
    return succeeded;
}
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try
    {
        if (arguments.size() == 3 && arguments[0] == "--preview")
        {
            WritePreview(arguments[1], arguments[2]);
            return EXIT_SUCCESS;
        }
        if (arguments.size() == 2 && !arguments[0].starts_with('-'))
            return BuildAll(arguments[0], arguments[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
        std::cerr << "usage: cobalt-resources SOURCE-FOLDER OUTPUT-FOLDER\n"
                     "       cobalt-resources --preview SHEET.svg OUT.png\n";
    }
    catch (const std::exception& error)
    {
        std::cerr << "error: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
