#include "forms/control_array.h"

#include "forms/form.h"

#include <algorithm>

namespace forms {

Control* ControlArray::element(int index) const
{
    return index < 0 ? nullptr : m_form.control(m_name, index);
}

std::vector<int> ControlArray::indices() const
{
    std::vector<int> result;
    for (Control* c : m_form.controls())
        if (c->index() >= 0 && equalsIgnoringCase(c->name(), m_name))
            result.push_back(c->index());
    std::sort(result.begin(), result.end());
    return result;
}

int ControlArray::count() const
{
    return static_cast<int>(indices().size());
}

Control* ControlArray::load(int index)
{
    if (index < 0 || index > 32767 || element(index))
        return nullptr;
    const auto loaded = indices();
    if (loaded.empty())
        return nullptr;
    const Control* model = element(loaded.front());
    Control* copy = model->createSibling(model->parentWidget());
    PropertyBag bag;
    model->writeState(bag);
    copy->readState(bag);
    copy->copyExtenderFrom(*model);
    copy->setVisible(false);
    m_form.adopt(copy, model->name(), index);
    return copy;
}

bool ControlArray::unload(int index)
{
    const auto loaded = indices();
    if (loaded.empty() || index == loaded.front())
        return false;
    Control* c = element(index);
    if (!c)
        return false;
    m_form.remove(c);
    return true;
}

}
