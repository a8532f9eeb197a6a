#include "pageeditor/element_markup.h"

#include "base/text.h"
#include "base/colour.h"
#include "base/html_text.h"

namespace pageeditor {

namespace {

std::string colour(std::int32_t value)
{
    return "#" + base::colorToHex(value);
}

std::string value(const std::string& text)
{
    return base::htmlValue(base::trimBlanks(text));
}

}

std::string bodyTag(const PageProperties& p)
{
    std::string tag = "<BODY BGCOLOR=" + colour(p.background);
    if (!base::trimBlanks(p.backgroundPicture).empty()) {
        tag += " BACKGROUND=\"" + value(p.backgroundPicture) + "\"";
        if (p.fixedBackground)
            tag += " BGPROPERTIES=\"FIXED\"";
    }
    if (p.margins)
        tag += " leftMargin=" + value(p.left) + " topMargin=" + value(p.top) + " rightmargin=" + value(p.right)
            + " bottommargin=" + value(p.bottom);
    tag += " TEXT=" + colour(p.text) + " LINK=" + colour(p.link) + " VLINK=" + colour(p.visitedLink) + " ALINK=" + colour(p.activeLink);
    return tag + ">";
}

std::optional<std::string> replaceBodyTag(const std::string& document, const std::string& tag)
{
    const auto start = base::lowerCase(document).find("<body");
    if (start == std::string::npos)
        return std::nullopt;
    const auto end = document.find('>', start);
    if (end == std::string::npos)
        return std::nullopt;
    const std::string old = document.substr(start, end - start + 1);
    std::string result = document;
    for (auto at = result.find(old); at != std::string::npos; at = result.find(old, at + tag.size()))
        result.replace(at, old.size(), tag);
    return result;
}

std::string pictureTag(const std::string& name, const PictureAttributes& a)
{
    std::string tag = "<img src ='" + value(name) + "'";
    if (!base::trimBlanks(a.alternative).empty())
        tag += " alt='" + value(a.alternative) + "'";
    const std::pair<const char*, const std::string*> numbers[] = { { " width=", &a.width }, { " height=", &a.height },
        { " align=", &a.alignment }, { " border=", &a.border }, { " vspace=", &a.verticalSpace }, { " hspace=", &a.horizontalSpace } };
    for (const auto& [attribute, text] : numbers)
        if (!base::trimBlanks(*text).empty())
            tag += attribute + value(*text);
    return tag + ">";
}

std::string linkTag(const std::string& address, const std::string& target)
{
    if (target.empty())
        return "<a href='" + value(address) + "'>Liaison</a>";
    return "<a href='" + value(address) + "' target = '" + value(target) + "'>Liaison</a>";
}

std::string linkButton(const std::string& address)
{
    return "<form><input type=button value='Liaison' onClick=window.location.href='" + value(address) + "'></form>";
}

std::string inlineFrameTag(const InlineFrame& f)
{
    return "<iframe name=" + value(f.name) + " width=" + value(f.width) + " height=" + value(f.height) + " border=" + value(f.border)
        + " frameborder=" + value(f.border) + " src='" + value(f.source) + "'></iframe>";
}

}
