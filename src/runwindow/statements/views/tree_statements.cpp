/*
 * Runs one option letter of a tree statement against a tree element on the sheet or the window.
 * The letter is first offered to the options shared with the other views; after that the tree's
 * own options read their operands and work on its nodes through forms::TreeView. The node tag mode
 * and the node added last sit in a TreeSide record per element, apart from the control.
 * treeClickTag reads the mode later, when a click arrives, to choose between the tree's own tag
 * and that of the selected node.
 */
#include "runwindow/statements/views/tree_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"
#include "runwindow/statements/views/view_create.h"
#include "runwindow/statements/views/view_options.h"

#include "forms/tree_view.h"

namespace runwindow {

namespace {

constexpr int highestPicture = 255;

// Gives null for an index outside the side array, so callers test the pointer before they use it.
// Trees on the sheet and on the window have separate arrays, so element 3 of one kind shares no
// state with element 3 of the other.
TreeSide* sideOf(StatementHost& host, int kind, int index)
{
    // The parameter and the namespace are both called kind: before :: the compiler looks up
    // namespaces and types alone, so kind::Tree still finds the namespace.
    auto& sides = kind == kind::Tree ? host.pool().sideArrays().tree : host.pool().sideArrays().fTree;
    return index >= 0 && static_cast<std::size_t>(index) < sides.size() ? &sides[static_cast<std::size_t>(index)] : nullptr;
}

struct TreeView : SheetStatement {
    // A null element or a control of another class gives null; callers test for it, since the
    // element number comes from the script.
    forms::TreeView* tree(forms::Control* element) { return dynamic_cast<forms::TreeView*>(element); }

    // The image list number 0..highest ImageL element + 2.
    double imageList(double list) const
    {
        // With 4 as the highest ImageL element the range is 0..6, so 9 becomes 6 and -1 becomes 0.
        return kiv::ClampValue(list, 0, host.pool().upperBoundOfKind(kind::ImageL) + 2);
    }

    void create()
    {
        // Position 0 is the element, place reads the four values from position 1 on, and position
        // 5 is the image list. The font and the handler tag follow as operands of
        // finishViewCreate.
        const auto p = io.numbers(6, true);
        if (!p)
            return;
        const int index = host.ensureElement(kind, toInt32((*p)[0]));
        forms::Control* found = host.element(kind, index);
        // Creating an element that is already a tree empties it first, so that no nodes or keys of
        // its earlier use remain.
        if (forms::TreeView* t = tree(found))
            t->clearNodes();
        place(host, layer, found, *p, 1);
        setProperty(found, "ImageList", imageList((*p)[5]));
        // After an operand error here the element stays placed with its image list, but the node
        // tag mode and LabelEdit below keep their former values.
        if (!finishViewCreate(io, found))
            return;
        // Back to mode 0: a tree created again forwards its own tag until option V asks for the
        // node's.
        if (TreeSide* side = sideOf(host, kind, index))
            side->nodeTagMode = 0;
        setProperty(found, "LabelEdit", 1);
    }

    // Operands come in this order: element, parent key (for a child), key, text, then picture and
    // the two handler tag values. ensureElement runs before the later ones are read, so its effect
    // stays even when one of them fails.
    void addNode(bool child)
    {
        const auto n = io.number();
        if (!n)
            return;
        const int index = host.ensureElement(kind, toInt32(truncated(*n)));
        forms::TreeView* t = tree(host.element(kind, index));
        // Stays without a value for option P, which differs from an empty parent key given to
        // option Q.
        std::optional<base::Text> parentKey;
        if (child) {
            const auto parent = io.text();
            if (!parent)
                return;
            parentKey = trimSpaces(*parent);
        }
        const auto key = io.text();
        if (!key)
            return;
        const auto text = io.text();
        if (!text)
            return;
        const auto rest = io.numbers(3, true);
        // The tree is tested after the last operand, so the statement reads the same operands
        // whether or not the element is a tree.
        if (!rest || !t)
            return;
        const int picture = kiv::wholeInRange((*rest)[0], 1, highestPicture);
        const auto added = t->addNode(parentKey, trimSpaces(*key), trimSpaces(*text), picture);
        // When no node was added, there is nothing to tag and lastNode keeps the node of the last
        // successful add.
        if (!added)
            return;
        t->setNodeTag(*added, formatHandlerTag((*rest)[1], (*rest)[2]));
        if (TreeSide* side = sideOf(host, kind, index))
            side->lastNode = *added;
    }

    // Runs the tree's (or its selected node's) procedure now when the tree is shown, and enabled
    // when asked.
    void runNow(bool selectedNode)
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Control* found = element((*a)[0]);
        if (!found || !found->isShownFlag())
            return;
        // With 1 as second operand a disabled tree runs nothing; with 0 being shown is enough.
        if (kiv::ClampValue((*a)[1], 0, 1) == 1 && !found->isEnabledFlag())
            return;
        if (!selectedNode) {
            runHandlerTag(io, found);
            return;
        }
        forms::TreeView* t = tree(found);
        const auto selected = t ? t->selectedNode() : std::nullopt;
        // Without a selected node nothing runs; the tree's own tag is not used in its place.
        if (selected)
            runTagValues(io, readTagText(t->node(*selected)->tag));
    }

    // The second operand picks what is stored: 0 the selected node's text, 1 its key, 2 its
    // parent's text, 3 its root's text.
    void readSelected()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::TreeView* t = tree(element((*a)[0]));
        const int which = kiv::wholeInRange((*a)[1], 0, 3);
        base::Text result;
        if (const auto selected = t ? t->selectedNode() : std::nullopt) {
            // For 0 and 1 this stays the selected node; 2 may leave it without a value, as a top
            // node has no parent.
            std::optional<int> number = selected;
            if (which == 2)
                number = t->parentOf(*selected);
            else if (which == 3)
                number = t->rootOf(*selected);
            if (number)
                result = which == 1 ? t->node(*number)->key : t->node(*number)->text;
        }
        // Reached without a tree, a selection or a parent too: the variable then receives an empty
        // text.
        io.storeText(result);
    }

    void run(char option)
    {
        // Letters B to F end here, so a case for one of them in the switch below would not be
        // reached.
        if (runViewOption(*this, option))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'G': bindTag(); return;
        case 'H': storeTag(); return;
        case 'I': storeShown(); return;
        case 'J': storeEnabled(); return;
        case 'K':
            if (const auto flag = io.number()) {
                const bool on = kiv::ClampValue(truncated(*flag), 0, 1) == 1;
                // Goes through the elements of this kind, the upper bound included. Hidden ones
                // keep their Enabled value.
                for (int i = 0; i <= host.pool().upperBoundOfKind(kind); ++i)
                    if (forms::Control* shown = host.element(kind, i); shown && shown->isShownFlag())
                        setProperty(shown, "Enabled", on);
            }
            return;
        case 'L': findByVisibility(); return;
        case 'M': runNow(false); return;
        case 'N': setFont(); return;
        case 'O':
            // elementAlone wraps a pointer in an optional: no value ends the option, while a null
            // pointer inside is a missing control and is dealt with separately.
            if (const auto found = elementAlone())
                if (forms::TreeView* t = tree(*found))
                    t->clearNodes();
            return;
        case 'P': addNode(false); return;
        case 'Q': addNode(true); return;
        case 'R': readSelected(); return;
        case 'S':
            if (const auto a = io.numbers(3, true))
                if (forms::TreeView* t = tree(element((*a)[0])))
                    if (const auto selected = t->selectedNode())
                        t->setNodeTag(*selected, formatHandlerTag((*a)[1], (*a)[2]));
            return;
        case 'T':
            if (const auto found = elementAlone()) {
                forms::TreeView* t = tree(*found);
                const auto selected = t ? t->selectedNode() : std::nullopt;
                const TagValues tag = selected ? readTagText(t->node(*selected)->tag) : TagValues {};
                // The argument is stored only if storing the key succeeded. Without a selected
                // node both come from an empty TagValues.
                io.storeNumber(tag.key) && io.storeNumber(tag.argument);
            }
            return;
        case 'U': runNow(true); return;
        // Mode 1 makes treeClickTag forward the selected node's tag, mode 0 the tree's.
        case 'V':
            if (const auto a = io.numbers(2, true)) {
                const int index = host.ensureElement(kind, toInt32((*a)[0]));
                if (TreeSide* side = sideOf(host, kind, index))
                    side->nodeTagMode = static_cast<std::int16_t>(kiv::wholeInRange((*a)[1], 0, 1));
            }
            return;
        case 'W':
            if (const auto found = elementAlone()) {
                forms::TreeView* t = tree(*found);
                const auto selected = t ? t->selectedNode() : std::nullopt;
                io.storeNumber(selected ? t->childCount(*selected) : 0);
            }
            return;
        case 'X':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "Sorted", kiv::ClampValue((*a)[1], 0, 1) == 1);
            return;
        case 'Y':
            if (const auto found = elementAlone()) {
                forms::TreeView* t = tree(*found);
                io.storeNumber(t ? t->nodeCount() : 0);
            }
            return;
        case 'Z':
            if (const auto a = io.numbers(3, true)) {
                forms::TreeView* t = tree(element((*a)[0]));
                const int count = t ? t->nodeCount() : 0;
                const int number = kiv::wholeInRange((*a)[1], 1, count);
                const bool key = kiv::ClampValue((*a)[2], 0, 1) == 1;
                // Node numbers start at 1. Unlike option R, which stores an empty text when it
                // finds nothing, this option leaves the variable as it was.
                const auto found = t ? t->node(number) : std::nullopt;
                if (!found) {
                    io.text(); // the variable keeps its value
                    return;
                }
                io.storeText(key ? found->key : found->text);
            }
            return;
        default: return;
        }
    }
};

}

void execTreeView(StatementIo& io, StatementHost& host, Layer layer)
{
    // The inner braces fill the SheetStatement base; the layer fixes the kind that each element
    // lookup and side record then uses.
    TreeView tree { { io, host, layer, layer == Layer::Sheet ? kind::Tree : kind::FTree } };
    tree.run(io.option());
}

base::Text treeClickTag(StatementHost& host, int kind, const forms::Control& tree)
{
    const TreeSide* side = sideOf(host, kind, tree.index());
    // A tree without a side record is treated as being in mode 0.
    if (!side || side->nodeTagMode != 1)
        return tree.tag();
    const auto* view = dynamic_cast<const forms::TreeView*>(&tree);
    const auto selected = view ? view->selectedNode() : std::nullopt;
    return selected ? view->node(*selected)->tag : base::Text();
}

}
