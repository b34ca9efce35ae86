#pragma once
// The thirty supplier categories the find-a-supplier chooser offers, in its
// order, each with the directory key the supplier directory lists it under.

#include <span>

struct CSupplierCategory {
    const char* m_Name;
    const char* m_Key;
};

std::span<const CSupplierCategory> SupplierCategories();
