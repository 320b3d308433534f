/*
 * Gathers the texts of the JSON files in the models folder, has them parsed together and looks
 * models up in the resulting table.
 */
#include "engine/animation/Models.h"

#include "engine/platform/Files.h"

namespace cobalt::Models
{
namespace
{
ModelsByName Load()
{
    std::map<std::string, std::string> files;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(Files::ResourceFolder() / "models"))
    {
        if (file.extension() == ".json")
            files[file.filename()] = Files::Read(file).value_or("");
    }
    return ParseModelFiles(files);
}
} // namespace

const ModelsByName& All()
{
    // Loaded on the first call and const from then on, so the pointers that Find gives out stay
    // valid.
    static const ModelsByName models = Load();
    return models;
}

const Model* Find(std::string_view name)
{
    const auto found = All().find(name);
    return found == All().end() ? nullptr : &found->second;
}
} // namespace cobalt::Models
