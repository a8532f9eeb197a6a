#pragma once

// The elements of one control array of a window. Elements are loaded at run
// time as copies of the lowest loaded element (the template, usually 0):
// same kind, stored settings, position and container, hidden until shown.

#include <string>
#include <vector>

namespace forms {

class Control;
class Form;

class ControlArray {
public:
    ControlArray(Form& form, std::string name) : m_form(form), m_name(std::move(name)) { }

    const std::string& name() const { return m_name; }
    Control* element(int index) const;
    // Loads element index; nullptr when it is loaded already, the index lies
    // outside 0..32767 or the array has no element to copy.
    Control* load(int index);
    // Unloads element index; the template cannot be unloaded this way.
    bool unload(int index);
    int count() const;
    // Loaded indices, ascending.
    std::vector<int> indices() const;

private:
    Form& m_form;
    std::string m_name;
};

}
