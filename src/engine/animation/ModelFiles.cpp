/*
 * Reads the text of model files into models by name. ParseModelFiles first parses each file, then
 * reads the rigs of all of them, then the models, so that a model can name a rig from another
 * file. Fields walks each JSON object and notes the keys it was asked for, which lets RefuseOthers
 * reject the rest. Complaints are thrown as exceptions, and each Within on the way out puts its
 * place in front.
 */
#include "engine/animation/ModelFiles.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace cobalt
{
namespace
{
using Json = nlohmann::json;
using Rigs = std::map<std::string, std::shared_ptr<const Rig>>;

constexpr std::string_view kSkinMark = "{skin}";
// Animator::Advance goes round once for each state it passes, so a looping state of no length
// would use up no time and never let it finish.
constexpr float kShortestState = 0.01f;

constexpr std::pair<std::string_view, Channel> kChannels[] = {
    {"x", Channel::X},         {"y", Channel::Y},           {"rotation", Channel::Rotation},
    {"scale", Channel::Scale}, {"scaleX", Channel::ScaleX}, {"scaleY", Channel::ScaleY},
    {"alpha", Channel::Alpha}};
constexpr std::pair<std::string_view, Key::Curve> kCurves[] = {{"linear", Key::Curve::Linear},
                                                               {"step", Key::Curve::Step}};

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

/// Runs a reader, and puts the place in front of any complaint.
template <class Reader>
auto Within(std::string_view place, Reader&& read)
{
    // Nested calls build up a path from the outside in, such as: beasts.json: model "wolf": parts:
    // head: the name is used twice.
    try
    {
        return read();
    }
    catch (const Json::exception& error)
    {
        // The library opens its messages with a bracketed tag, which is cut off here. This handler
        // must stand before the general one, since Json::exception derives from std::exception.
        // The outer calls then see a plain runtime_error and leave the text whole.
        const std::string_view message = error.what();
        throw std::runtime_error(fmt::format("{}: {}", place, message.substr(message.find("] ") + 2)));
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

// Unwraps the result of a lookup, so that an unknown name becomes a complaint that quotes it.
template <class T>
T Known(const std::optional<T>& found, std::string_view kind, std::string_view name)
{
    if (!found)
        throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    return *found;
}

template <class T, size_t Count>
T Named(const std::pair<std::string_view, T> (&table)[Count], std::string_view kind, std::string_view name)
{
    const auto found = std::ranges::find(table, name, &std::pair<std::string_view, T>::first);
    return Known(found == std::end(table) ? std::nullopt : std::optional(found->second), kind, name);
}

// The fallback for types that the library converts itself. The overloads below must stay above
// Fields, since Fields::Read would not find one declared after it.
template <class T>
void Convert(const Json& json, T& value)
{
    json.get_to(value);
}

/// One number stands for both.
void Convert(const Json& json, Vec2& value)
{
    Require(json.is_number() || (json.is_array() && json.size() == 2), "expected one number or two");
    value = json.is_number() ? Vec2(json.get<float>()) : Vec2(json[0].get<float>(), json[1].get<float>());
}

// A single 3 gives a range from 3 to 3, and [1, 2] one from 1 to 2.
void Convert(const Json& json, ParticleSettings::Range& range)
{
    Vec2 ends;
    Convert(json, ends);
    range = {ends.x, ends.y};
}

void Convert(const Json& json, Color& color)
{
    std::string digits = json.get<std::string>();
    // A colour without alpha is opaque: "FF8000" becomes "FF8000FF", of which the upper 24 bits
    // are the colour and the low byte 255 is the alpha.
    if (digits.size() == std::string_view("RRGGBB").size())
        digits += "FF";
    uint32_t rgba = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), rgba, 16).ptr;
    // The number parser stops at the first character that is not a hex digit, so it must have
    // reached the string's terminator for the whole text to count.
    Require(digits.size() == std::string_view("RRGGBBAA").size() && *end == '\0', "expected RRGGBB or RRGGBBAA");
    color = Color::Hex(rgba >> 8);
    color.a = static_cast<uint8_t>(rgba);
}

/// A JSON object whose keys are all optional, and all known: a misspelt one would otherwise go unnoticed.
class Fields
{
public:
    explicit Fields(const Json& json) : m_Json(json) { Require(json.is_object(), "expected an object"); }

    /// Calls `read(value)` when the key is there.
    template <class Reader>
    Fields& With(const char* key, Reader&& read)
    {
        // The key is noted even when it is absent, and before the reader can throw. A reader that
        // takes a string relies on the library's implicit conversion, whose type error then
        // carries the key's name.
        m_Known.push_back(key);
        if (const auto found = m_Json.find(key); found != m_Json.end())
            Within(key, [&] { read(*found); });
        return *this;
    }

    template <class T>
    Fields& Read(const char* key, T& value)
    {
        return With(key, [&](const Json& json) { Convert(json, value); });
    }

    /// Calls `read(name, value)` for each member of the object at the key.
    template <class Reader>
    Fields& Each(const char* key, Reader&& read)
    {
        return With(key, [&](const Json& json) { ForEachMember(json, read); });
    }

    template <class Reader>
    static void ForEachMember(const Json& json, Reader&& read)
    {
        Require(json.is_object(), "expected an object");
        for (const auto& member : json.items())
            Within(member.key(), [&] { read(member.key(), member.value()); });
    }

    // Call this last, once each key that may occur has been asked for; one asked for later would
    // be refused as unknown.
    void RefuseOthers() const
    {
        for (const auto& member : m_Json.items())
        {
            if (std::ranges::find(m_Known, member.key()) == m_Known.end())
                throw std::runtime_error(fmt::format("unknown key \"{}\"", member.key()));
        }
    }

private:
    // Held by reference, so the document must outlive this object. The keys below are views too,
    // and callers pass literals.
    const Json& m_Json;
    std::vector<std::string_view> m_Known;
};

void ReadParticles(const Json& json, ModelPart& part)
{
    // This works because ReadPart reads "sprite" before "particles". The particles' own picture
    // then goes into the same field, where a model's sprite changes and skin reach it as well.
    Require(part.sprite.empty(), "a part has a sprite or particles, not both");
    ParticleSettings& settings = part.particles.emplace();
    Fields(json)
        .Read("sprite", part.sprite)
        .Read("burst", settings.burst)
        .Read("rate", settings.rate)
        .Read("duration", settings.duration)
        .Read("prewarm", settings.prewarm)
        .Read("life", settings.life)
        .Read("radius", settings.radius)
        .Read("area", settings.area)
        .Read("speed", settings.speed)
        .Read("angle", settings.angle)
        .Read("gravity", settings.gravity)
        .Read("drag", settings.drag)
        .Read("spin", settings.spin)
        .Read("align", settings.align)
        .Read("size", settings.size)
        .With("colors",
              [&](const Json& colors) {
                  // Both colours are needed once the key is there, as a missing one makes at()
                  // throw.
                  Convert(colors.at(0), settings.birthColor);
                  Convert(colors.at(1), settings.deathColor);
              })
        .RefuseOthers();
}

// The rig holds only the parts read so far, so a parent has to be an earlier one. Model::Build and
// the Animator count on that order, and it rules out cycles. The name is fetched ahead of the rest
// because complaints about the part are labelled with it.
ModelPart ReadPart(const Json& json, const Rig& rig)
{
    ModelPart part{.name = json.at("name")};
    Within(part.name, [&] {
        Require(!rig.FindPart(part.name), "the name is used twice");
        // The name is read again so that RefuseOthers knows its key.
        Fields(json)
            .Read("name", part.name)
            .With("parent",
                  [&](const std::string& name) { part.parent = Known(rig.FindPart(name), "earlier part", name); })
            .Read("sprite", part.sprite)
            .With("particles", [&](const Json& particles) { ReadParticles(particles, part); })
            .Read("position", part.position)
            .Read("rotation", part.rotation)
            .Read("scale", part.scale)
            .Read("order", part.order)
            .Read("color", part.color)
            .Read("tint", part.takesTint)
            .Read("additive", part.isAdditive)
            .Read("hidden", part.isHidden)
            .RefuseOthers();
    });
    return part;
}

// A key is a time and a value, with a curve's name as an optional third entry: [0.5, 2, "step"]
// sets 2 at half a second. Two keys may share a time, but none may go back.
std::vector<Key> ReadKeys(const Json& json)
{
    std::vector<Key> keys;
    for (const Json& key : json)
    {
        keys.push_back({.time = key.at(0), .value = key.at(1)});
        if (key.size() > 2)
            keys.back().curve = Named(kCurves, "curve", key[2].get<std::string>());
    }
    Require(!keys.empty() && std::ranges::is_sorted(keys, {}, &Key::time), "expected keys in order of time");
    return keys;
}

void ReadState(const Json& json, Rig& rig, size_t index)
{
    // This reference holds because ReadRig adds all the states before it reads the first, so the
    // vector does not grow meanwhile.
    AnimationState& state = rig.states[index];
    const auto readTracks = [&](const std::string& name, const Json& channels) {
        const size_t part = Known(rig.FindPart(name), "part", name);
        Fields::ForEachMember(channels, [&](const std::string& channel, const Json& keys) {
            state.tracks.push_back({part, Named(kChannels, "channel", channel), ReadKeys(keys)});
        });
    };
    const auto readEvents = [&](const Json& events) {
        for (const Json& event : events)
        {
            state.events.push_back({.time = event.at(0), .name = event.at(1)});
            // The length is known by now whatever the order in the file, as the chain below asks
            // for "length" before "events".
            Require(state.events.back().time >= 0 && state.events.back().time <= state.length,
                    "one lies outside the state");
        }
        // The Animator searches the events by time and walks them in order. Being stable, the sort
        // keeps events of the same time as the file lists them.
        std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
    };

    bool loops = false;
    Fields(json)
        .Read("length", state.length)
        .Read("loop", loops)
        .With("next", [&](const std::string& name) { state.next = Known(rig.FindState(name), "state", name); })
        .Read("speed", state.speedParameter)
        .Read("travel", state.travel)
        .Each("tracks", readTracks)
        .With("events", readEvents)
        .RefuseOthers();
    Require(state.length >= kShortestState, "the length is too short");
    // Looping is a state that goes on to itself, and it wins over a "next" that was also given.
    if (loops)
        state.next = index;
}

/// Reads a rig's keys, which a model may hold beside its own.
std::shared_ptr<const Rig> ReadRig(Fields& fields)
{
    // The caller must call RefuseOthers itself, since a model's own keys may stand among these.
    // Parts are read before states because tracks refer to them by name.
    Rig rig;
    fields.With("parts", [&](const Json& parts) {
        for (const Json& part : parts)
            rig.parts.push_back(ReadPart(part, rig));
    });
    Require(!rig.parts.empty(), "there are no parts");

    // The names come first, as a state may go on to a later one.
    fields.Each("states", [&](const std::string& name, const Json&) { rig.states.push_back({.name = name}); })
        .Each("states",
              [&](const std::string& name, const Json& state) { ReadState(state, rig, *rig.FindState(name)); })
        .With("start", [&](const std::string& name) { rig.start = Known(rig.FindState(name), "state", name); });
    return std::make_shared<const Rig>(std::move(rig));
}

Model ReadModel(const Json& json, const Rigs& rigs)
{
    Model model;
    Fields fields(json);
    fields.With("rig", [&](const std::string& name) {
        model.rig = Known(rigs.contains(name) ? std::optional(rigs.at(name)) : std::nullopt, "rig", name);
    });
    // Only a model that names no rig has its own parts and states read. One that does both is
    // refused at the end, as "parts" was then never asked for.
    if (!model.rig)
        model.rig = ReadRig(fields);
    // A copy, so that this model's changes stay out of a rig that others may share. The order is
    // kept, and the rig's part indices therefore fit this list too.
    model.parts = model.rig->parts;

    const auto partNamed = [&](const std::string& name) -> ModelPart& {
        return model.parts[Known(model.rig->FindPart(name), "part", name)];
    };
    std::string skin;
    Color tint;
    fields.Read("skin", skin)
        .Read("color", tint)
        .Read("scale", model.scale)
        .Each("sprites", [&](const std::string& name, const Json& value) { Convert(value, partNamed(name).sprite); })
        .Each("positions",
              [&](const std::string& name, const Json& value) { Convert(value, partNamed(name).position); })
        .RefuseOthers();

    // Done after all keys are read, so that the mark also works in sprites the model itself has
    // set. With the skin "wolf", "{skin}_head" becomes "wolf_head"; only the first mark in a name
    // is replaced.
    for (ModelPart& part : model.parts)
    {
        if (const size_t mark = part.sprite.find(kSkinMark); mark != std::string::npos)
            part.sprite.replace(mark, kSkinMark.size(), skin);
        if (part.takesTint)
            part.color = part.color * tint;
    }
    return model;
}

/// The parser itself would let the last of two rigs or models of one name win.
Json ParseFile(const std::string& text)
{
    // In {"rigs": {"wolf": {}}} the key "rigs" lies at depth 1 and "wolf" at depth 2. The names
    // are forgotten at each section, so a rig and a model may share one.
    constexpr int kSectionDepth = 1, kNameDepth = 2;
    std::set<std::string> names;
    const auto refuseTwins = [&](int depth, Json::parse_event_t event, const Json& key) {
        if (event == Json::parse_event_t::key && depth == kSectionDepth)
            names.clear();
        if (event == Json::parse_event_t::key && depth == kNameDepth && !names.insert(key).second)
            throw std::runtime_error(key.dump() + " is defined twice");
        return true;
    };
    Json json = Json::parse(text, refuseTwins, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    const auto any = [](const std::string&, const Json&) {};
    // Nothing is read yet: this checks that the sections are objects and that there are no others.
    Fields(json).Each("rigs", any).Each("models", any).RefuseOthers();
    return json;
}
} // namespace

ModelsByName ParseModelFiles(const std::map<std::string, std::string>& files)
{
    std::map<std::string, Json> documents;
    // Each file is guarded by itself, and one that fails to parse never gets into the documents.
    for (const auto& file : files)
        Guarded([&] { documents.emplace(file.first, Within(file.first, [&] { return ParseFile(file.second); })); });

    const auto readAll = [&](const std::string& kind, auto& byName, auto&& read) {
        for (auto& document : documents)
        {
            // A file without the section gets a null here, which has no items to visit. The
            // documents cannot be const for that reason.
            for (const auto& entry : document.second[kind + "s"].items())
            {
                const auto add = [&] {
                    // The documents are visited in order of file name, so the entry in the earlier
                    // file stays and the later one is the complaint.
                    Require(!byName.contains(entry.key()), "another file has that name");
                    byName.emplace(entry.key(), read(document.first, entry.value()));
                };
                Guarded([&] { Within(fmt::format("{}: {} \"{}\"", document.first, kind, entry.key()), add); });
            }
        }
    };

    Rigs rigs;
    readAll("rig", rigs, [](const std::string&, const Json& json) {
        Fields fields(json);
        std::shared_ptr<const Rig> rig = ReadRig(fields);
        fields.RefuseOthers();
        return rig;
    });
    ModelsByName models;
    // The rigs must be complete by now. A model whose rig failed to read fails in turn, as that
    // name is unknown.
    readAll("model", models, [&](const std::string& file, const Json& json) {
        Model model = ReadModel(json, rigs);
        model.file = file;
        return model;
    });
    return models;
}
} // namespace cobalt
