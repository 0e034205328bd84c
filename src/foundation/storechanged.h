#pragma once
// The setters of the small data classes store a value only when it differs.

// Stores the value when it differs from the field; true when it did.
template <typename T> bool storechanged(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
