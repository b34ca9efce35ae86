#pragma once
// One list per element kind in every form. Elements are appended by the
// form's adders and keep their place (and address) for the life of the form;
// a form hides an element rather than removing it. The list grows as
// elements are added, so a form need not reserve its capacity first.

#include <cstddef>
#include <deque>

class frmBase;

template <typename T>
class CElementList {
public:
    frmBase* m_Owner = nullptr;

    int GetCount() const { return static_cast<int>(m_Items.size()); }
    T& operator[](int index) { return m_Items.at(static_cast<size_t>(index)); }
    const T& operator[](int index) const { return m_Items.at(static_cast<size_t>(index)); }

    // Appends a default element and returns it for the adder to fill.
    T& Add()
    {
        m_Items.emplace_back();
        return m_Items.back();
    }

    // The form releases its elements when its window is destroyed.
    void RemoveAll() { m_Items.clear(); }

    auto begin() { return m_Items.begin(); }
    auto end() { return m_Items.end(); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    std::deque<T> m_Items;
};
