/*
 * Flattens a page and its nested frames into a list of nodes tied together by parent keys, with
 * the readable texts in a map under the same keys. The main page comes first, then a depth-first
 * walk adds the frames. A parent is added before its children, which
 * PageStructurePanel::showStructure relies on when it looks up the parent's item.
 */
#include "web/page_structure.h"

#include <algorithm>

namespace web {

namespace {

class Builder {
public:
    Builder(PageStructure& structure, const base::Text& titleText, const base::Text& addressText)
        : m_structure(structure)
        , m_titleText(titleText)
        , m_addressText(addressText)
    {
    }

    // Adds a node unless its key is taken; true when added.
    bool add(base::TextView parent, base::TextView key, const base::Text& text)
    {
        // Frame 0 inside frame 1 gets the key F10, and so does the eleventh top-level frame, which
        // is met later and dropped. Its own subframes are still walked, and those with free keys
        // land under the first F10.
        const bool taken = std::any_of(m_structure.nodes.begin(), m_structure.nodes.end(),
            [&](const PageStructureNode& node) { return node.key == key; });
        if (taken)
            return false;
        m_structure.nodes.push_back({ base::Text(key), base::Text(parent), text, false });
        return true;
    }

    void addKept(base::TextView parent, base::TextView key, const base::Text& text, const base::Text& kept,
        bool readable)
    {
        // An unreadable document still gets its nodes but no entry in texts. A refused key must
        // not overwrite the text of the node that holds it.
        if (add(parent, key, text) && readable)
            m_structure.texts.emplace(base::Text(key), kept);
    }

    // Makes a node visible: every node above it opens.
    void show(base::TextView key)
    {
        // Starts at the parent, so the node itself is not opened. The climb ends at a root, whose
        // parent is empty.
        base::Text parent = parentOf(key);
        while (!parent.empty()) {
            for (auto& node : m_structure.nodes)
                if (node.key == parent)
                    node.expanded = true;
            parent = parentOf(parent);
        }
    }

    void addDocument(base::TextView parent, const base::Text& key, const PageDocument& document)
    {
        addKept(parent, key + "T", m_titleText, document.title, document.readable);
        addKept(parent, key + "U", m_addressText, document.address, document.readable);
        addKept(parent, key + "H", base::Text("Html"), document.html, document.readable);
    }

    void addFrameNodes(const PageDocument& document, base::TextView parent, base::TextView prefix)
    {
        if (!document.readable)
            return;
        const int count = std::min<int>(static_cast<int>(document.frames.size()), MaxFramesPerLevel);
        for (int i = 0; i < count; ++i) {
            const PageDocument& frame = document.frames[std::size_t(i)];
            // The prefix holds the indexes of the frames above: frame 2 inside frame 0 gets index
            // 02, key F02 and the label FRAME(02).
            const base::Text index = prefix + base::Text(std::to_string(i));
            const base::Text key = "F" + index;
            add(parent, key, "FRAME(" + index + ")");
            addDocument(key, key, frame);
            if (frame.readable && !frame.frames.empty())
                addFrameNodes(frame, key, index);
            // Opens the frame, the frames around it and FP.
            show(key + "H");
        }
    }

private:
    base::Text parentOf(base::TextView key) const
    {
        for (const auto& node : m_structure.nodes)
            if (node.key == key)
                return node.parent;
        return {};
    }

    PageStructure& m_structure;
    // Copies, because buildPageStructure passes temporaries that are gone once the constructor
    // returns.
    const base::Text m_titleText;
    const base::Text m_addressText;
};

}

PageStructure buildPageStructure(const PageDocument& page, base::TextView mainPageText, base::TextView titleText,
    base::TextView frameText, base::TextView addressText)
{
    PageStructure structure;
    Builder builder(structure, base::Text(titleText), base::Text(addressText));
    builder.add({}, "PP", base::Text(mainPageText));
    builder.addKept("PP", "PPT", base::Text(titleText), page.title, page.readable);
    builder.addKept("PP", "PPU", base::Text(addressText), page.address, page.readable);
    builder.addKept("PP", "PPH", base::Text("Html"), page.html, page.readable);
    builder.show("PPH");
    // Without readable frames to list, the tree has PP as its only root.
    if (page.frames.empty() || !page.readable)
        return structure;
    builder.add({}, "FP", base::Text(frameText));
    builder.addFrameNodes(page, "FP", {});
    return structure;
}

}
