#pragma once
// A name pool, each entry under its name id. Entries are added and removed but
// never replaced in place.
#include "core/clsKeyedList.h"
#include "core/clsName.h"

class clsNameList : private clsKeyedList<clsName, &clsName::Id> {
    using Base = clsKeyedList<clsName, &clsName::Id>;

public:
    using Base::ItemPtr;
    using Base::Item;
    using Base::ItemById;
    using Base::Lookup;
    using Base::Exists;
    using Base::Add;
    using Base::Count;
    using Base::Size;
    using Base::Delete;
    using Base::DeleteIds;
    using Base::begin;
    using Base::end;
    using Base::Clear;
};
