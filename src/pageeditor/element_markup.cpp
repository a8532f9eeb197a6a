/*
 * Writes the HTML for what the element dialogs return and puts it into a document. The tag
 * functions are pure: they take a struct or strings and return text, passing free text through
 * value, or through scriptValue when it ends up inside a script string. The two functions that
 * change a document return a new string, or nullopt when they do not find their place in it.
 */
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

// Trims before escaping, so outer blanks are dropped rather than escaped into the attribute.
std::string value(const std::string& text)
{
    return base::htmlValue(base::trimBlanks(base::TextView(text)).bytes());
}

// A text inside a quoted script string, inside an attribute.
std::string scriptValue(const std::string& text)
{
    std::string quoted;
    for (const char c : base::trimBlanks(base::TextView(text))) {
        if (c == '\\' || c == '\'')
            quoted += '\\';
        quoted += c;
    }
    return base::htmlValue(quoted);
}

constexpr const char* LineBreak = "\r\n";

}

// The fixed background is written only with a picture, and the four margins only as a group, when
// p.margins is set.
std::string bodyTag(const PageProperties& p)
{
    std::string tag = "<BODY BGCOLOR=" + colour(p.background);
    if (!base::trimBlanks(base::TextView(p.backgroundPicture)).empty()) {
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
    // The search runs on a lower-case copy but the position is used in the original, which relies
    // on lowerCase keeping the length.
    const auto start = base::lowerCase(document).find("<body");
    if (start == std::string::npos)
        return std::nullopt;
    const auto end = document.find('>', start);
    if (end == std::string::npos)
        return std::nullopt;
    const std::string old = document.substr(start, end - start + 1);
    std::string result = document;
    // Replaces every exact copy of the first tag, not just the first. The search resumes behind
    // the inserted text; otherwise a new tag that contains the old one would be found again
    // without end.
    for (auto at = result.find(old); at != std::string::npos; at = result.find(old, at + tag.size()))
        result.replace(at, old.size(), tag);
    return result;
}

std::string pictureTag(const std::string& name, const PictureAttributes& a)
{
    std::string tag = "<img src ='" + value(name) + "'";
    if (!base::trimBlanks(base::TextView(a.alternative)).empty())
        tag += " alt='" + value(a.alternative) + "'";
    // Each name brings its own leading blank and equals sign, and a blank value drops the whole
    // attribute.
    const std::pair<const char*, const std::string*> numbers[] = { { " width=", &a.width }, { " height=", &a.height },
        { " align=", &a.alignment }, { " border=", &a.border }, { " vspace=", &a.verticalSpace }, { " hspace=", &a.horizontalSpace } };
    for (const auto& [attribute, text] : numbers)
        if (!base::trimBlanks(base::TextView(*text)).empty())
            tag += attribute + value(*text);
    return tag + ">";
}

std::string linkTag(const std::string& address, const std::string& target)
{
    // An empty target omits the attribute, so the link opens in the frame it stands in.
    if (target.empty())
        return "<a href='" + value(address) + "'>Liaison</a>";
    return "<a href='" + value(address) + "' target = '" + value(target) + "'>Liaison</a>";
}

std::string linkButton(const std::string& address)
{
    // The apostrophes around the address belong to the script string; the onClick attribute itself
    // has no quotes.
    return "<form><input type=button value='Liaison' onClick=window.location.href='" + scriptValue(address) + "'></form>";
}

std::string inlineFrameTag(const InlineFrame& f)
{
    return "<iframe name=" + value(f.name) + " width=" + value(f.width) + " height=" + value(f.height) + " border=" + value(f.border)
        + " frameborder=" + value(f.border) + " src='" + value(f.source) + "'></iframe>";
}

std::string rolloverTag(const Rollover& r)
{
    const std::string swap = " onMouseOut=\"MM_swapImgRestore()\" onMouseOver=\"MM_swapImage('" + scriptValue(r.name) + "','','"
        + scriptValue(r.overPicture) + "',0)\"";
    static const char* const alignments[] = { "left", "center", "right" };
    // Alignment counts from 1, so 2 gives center. Any other number adds no attribute and never
    // reaches the array.
    const std::string align = r.alignment >= 1 && r.alignment <= 3 ? std::string(" align=") + alignments[r.alignment - 1] : std::string();
    // For a layer, link holds the layer's name and destination is ignored. The name is put in
    // lower case because layerTag writes its id that way, and the two have to match.
    if (r.toLayer)
        return "<a onClick=\"clicklayer('" + scriptValue(base::lowerCase(r.link)) + "')\"" + swap + "><img src=\"" + value(r.basePicture)
            + "\" name=\"" + value(r.name) + "\"  alt='" + value(r.tooltip) + "' border=0" + align + "></a>";
    std::string tag;
    if (r.destination == 2) {
        tag = "<a href=\"javascript:history.go(-1)\"" + swap + " target=_self";
    } else {
        static const char* const targets[] = { "_self", "_top", "", "" };
        // Destination 4 takes the typed frame name, 0 and 1 give _self and _top, and the rest give
        // no target. The range test guards the array index.
        const std::string target = r.destination == 4 ? base::trimBlanks(base::TextView(r.frameName)).bytes()
            : r.destination >= 0 && r.destination <= 3 ? targets[r.destination] : "";
        tag = "<a href=\"" + value(r.link) + "\"" + swap;
        if (!target.empty())
            tag += " target =\"" + value(target) + "\"";
    }
    // The image name has to be the one passed to MM_swapImage above, since the script finds the
    // picture by it.
    tag += "><img name=\"" + value(r.name) + "\" border=0 src=\"" + value(r.basePicture) + "\"" + align;
    // The tooltip stands unquoted: escaped, its blanks stay inside it.
    return tag + " alt =" + value(r.tooltip) + "></a>" + LineBreak;
}

std::string layerTag(const Layer& l)
{
    std::string style = "position:absolute; width:" + value(l.width) + "; height:" + value(l.height) + "; z-index:" + value(l.stackingOrder)
        + "; left:" + value(l.left) + "; top:" + value(l.top) + "; visibility:" + value(l.visibility);
    // The value 000000 counts as no colour, so a black background is never written.
    if (base::trimBlanks(base::TextView(l.colour)) != "000000")
        style += "; background-color:#" + value(l.colour);
    if (!base::trimBlanks(base::TextView(l.picture)).empty())
        style += "; background-image:url(" + value(l.picture) + ")";
    return "<div id='" + value(base::lowerCase(l.name)) + "' style='" + style + "'>" + LineBreak + "</div>" + LineBreak;
}

std::optional<std::string> appendToBody(const std::string& document, const std::string& element)
{
    const auto end = base::lowerCase(document).find("</body>");
    if (end == std::string::npos)
        return std::nullopt;
    // Everything from the first closing body tag on is replaced by the fixed ending, so text that
    // stood behind it is dropped.
    return document.substr(0, end) + element + "</BODY></HTML>";
}

}
