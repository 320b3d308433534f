/*
 * Splits an SVG sheet into drawings, each with an SVG text that stands on its own. A Document
 * parses the sheet with libxml2 and indexes its elements by id. For each symbol directly below the
 * root it then builds a small SVG from the styles, the symbol as a group and the definitions that
 * these refer to. What the sheet lacks comes from a shared sheet in the same folder, which
 * ReadSheet loads first and keeps alive until the drawings are done.
 */
#include "Sheet.h"

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <libxml/parser.h>

namespace cobalt::resources
{
namespace
{
constexpr std::string_view kSharedSheet = "_shared.svg";

// Pairs an object of the C library with the function that frees it, so that it is also released
// when an exception passes.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const char* Chars(const xmlChar* text)
{
    return reinterpret_cast<const char*>(text);
}

bool Is(const xmlNode* node, std::string_view tag)
{
    return Chars(node->name) == tag;
}

// An absent attribute and an empty one both give an empty string. The name is compared without a
// namespace prefix.
std::string Attribute(const xmlNode* node, std::string_view name)
{
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next)
        if (Chars(attribute->name) == name && attribute->children)
            return Chars(attribute->children->content);
    return {};
}

std::string Markup(xmlNode* node)
{
    const Owned<xmlBuffer> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    return Chars(xmlBufferContent(buffer.get()));
}

/// A symbol's attributes and content as a plain group, which keeps the symbol's own coordinates.
std::string MarkupAsGroup(xmlNode* symbol)
{
    // A deep copy, so that renaming it leaves the parsed tree as it was for other symbols that
    // refer to this one.
    const Owned<xmlNode> group(xmlDocCopyNode(symbol, symbol->doc, 1), xmlFreeNode);
    xmlNodeSetName(group.get(), BAD_CAST "g");
    return Markup(group.get());
}

/// The ids that the markup names in `href="#id"` and `url(#id)`.
std::vector<std::string> References(std::string_view markup)
{
    std::vector<std::string> ids;
    // The first form also finds xlink:href, which ends in the same characters.
    for (const std::string_view opening : {"href=\"#", "url(#", "url('#"})
    {
        for (size_t at = markup.find(opening); at != markup.npos; at = markup.find(opening, at))
        {
            at += opening.size();
            // "url(#glow)" gives "glow". An id may occur more than once in the result; Definitions
            // drops the repeats.
            ids.emplace_back(markup.substr(at, markup.find_first_of("\")'", at) - at));
        }
    }
    return ids;
}

// Reads exactly Count numbers, separated by spaces or commas. The fallback stands in for an absent
// attribute, and the empty default makes the attribute compulsory.
template <size_t Count>
std::array<double, Count> Numbers(const xmlNode* node, std::string_view name, const char* fallback = "")
{
    std::string text = Attribute(node, name);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text.empty() ? fallback : text);
    std::array<double, Count> numbers{};
    for (double& number : numbers)
        stream >> number;
    // Too few numbers make the stream fail, and anything left over, such as a fifth number or the
    // unit in "32px", is caught by the extra read.
    if (std::string rest; !stream || stream >> rest)
        throw std::runtime_error(fmt::format("{} needs {} number(s)", name, Count));
    return numbers;
}

/// A parsed sheet. What it does not define itself it looks up in the shared one.
class Document
{
public:
    // The shared styles come first, so that a rule of this sheet wins over an equally specific
    // shared one.
    Document(const Path& file, const Document* shared) : m_Shared(shared), m_Styles(shared ? shared->m_Styles : "")
    {
        const Owned<xmlParserCtxt> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
        const std::string text = ReadFile(file);
        // The flags keep the parser off the network and stop it from printing. The error is taken
        // from the context instead.
        m_Xml.reset(xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
        if (!m_Xml)
        {
            const xmlError* error = xmlCtxtGetLastError(parser.get());
            const std::string_view message = error ? error->message : "empty";
            throw std::runtime_error(fmt::format("{} line {}: {}", file.filename().string(), error ? error->line : 1,
                                                 message.substr(0, message.find('\n'))));
        }
        Index(xmlDocGetRootElement(m_Xml.get()));
    }

    // A symbol nested deeper, for instance in defs, does not become a drawing but can still be
    // referred to.
    std::vector<Drawing> Drawings() const
    {
        std::vector<Drawing> drawings;
        xmlNode* root = xmlDocGetRootElement(m_Xml.get());
        for (xmlNode* node = xmlFirstElementChild(root); node; node = xmlNextElementSibling(node))
        {
            try
            {
                if (Is(node, "symbol"))
                    drawings.push_back(Extract(node));
            }
            catch (const std::exception& error)
            {
                throw std::runtime_error(
                    fmt::format("line {}: \"{}\": {}", xmlGetLineNo(node), Attribute(node, "id"), error.what()));
            }
        }
        return drawings;
    }

private:
    // Walks the whole tree below the node. Style elements are kept with their tags, so that they
    // can be pasted into a drawing as they are.
    void Index(xmlNode* node)
    {
        if (Is(node, "style"))
            m_Styles += Markup(node);
        // Ids must be unique within a sheet, but one may repeat an id of the shared sheet, and
        // Find then prefers the sheet's own element.
        if (const std::string id = Attribute(node, "id"); !id.empty() && !m_Elements.emplace(id, node).second)
            throw std::runtime_error(fmt::format("line {}: the id \"{}\" is used twice", xmlGetLineNo(node), id));
        for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child))
            Index(child);
    }

    xmlNode* Find(const std::string& id) const
    {
        if (const auto found = m_Elements.find(id); found != m_Elements.end())
            return found->second;
        if (!m_Shared)
            throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
        return m_Shared->Find(id);
    }

    /// The markup of everything that this markup refers to, directly or not.
    std::string Definitions(std::string_view markup, std::set<std::string>& included) const
    {
        std::string definitions;
        for (const std::string& id : References(markup))
        {
            // The set is passed down through the recursion, so an element is included once and two
            // that refer to each other do not recurse forever.
            if (!included.insert(id).second)
                continue;
            const std::string definition = Markup(Find(id));
            // References inside a shared element are also looked up in this document first.
            definitions += definition + Definitions(definition, included);
        }
        return definitions;
    }

    Drawing Extract(xmlNode* symbol) const
    {
        // The view box holds left, top, width and height, in this order.
        const auto [left, top, width, height] = Numbers<4>(symbol, "viewBox");
        Drawing drawing{.name = Attribute(symbol, "id"),
                        .left = left,
                        .top = top,
                        .width = width,
                        .height = height,
                        .slice = Numbers<4>(symbol, "data-slice", "0 0 0 0"),
                        .density = Numbers<1>(symbol, "data-density", "2")[0]};
        if (drawing.name.empty() || width <= 0 || height <= 0 || drawing.density <= 0)
            throw std::runtime_error("a symbol needs an id and a size");
        // The borders run left, top, right, bottom. Two of 12 do not fit a width of 20, but two of
        // 10 do.
        if (drawing.slice[0] + drawing.slice[2] > width || drawing.slice[1] + drawing.slice[3] > height)
            throw std::runtime_error("the borders of data-slice overlap");

        const std::string body = MarkupAsGroup(symbol);
        std::set<std::string> included;
        // The view box is repeated because the group keeps the symbol's coordinates. With
        // preserveAspectRatio off, the drawing fills a viewport that was rounded up to whole
        // pixels. The styles are searched for references too, since a rule may name a gradient or
        // filter.
        drawing.svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                        R"( viewBox="{} {} {} {}" preserveAspectRatio="none">{}<defs>{}</defs>{}</svg>)",
                        left, top, width, height, m_Styles, Definitions(m_Styles + body, included), body);
        return drawing;
    }

    // Not owned, and null when there is no shared sheet.
    const Document* m_Shared;
    Owned<xmlDoc> m_Xml{nullptr, xmlFreeDoc};
    // The nodes belong to m_Xml and live as long as it does.
    std::map<std::string, xmlNode*> m_Elements;
    std::string m_Styles;
};
} // namespace

std::vector<Drawing> ReadSheet(const Path& file)
{
    const Path sharedFile = file.parent_path() / kSharedSheet;
    // The shared sheet can be read as a sheet itself, and then has nothing to fall back on.
    if (file.filename() == kSharedSheet || !exists(sharedFile))
        return Document(file, nullptr).Drawings();

    // Must outlive the other document, which points to it. The drawings hold their own strings and
    // depend on neither.
    const Document shared(sharedFile, nullptr);
    return Document(file, &shared).Drawings();
}
} // namespace cobalt::resources
