#pragma once

#include "engine/core/Service.h"

/// Gives a class `T::getInstance()`: the one `T` of this run, made on first use.
template <class T>
class SingleTon {
public:
    static T* getInstance() { return &engine::service<T>(); }
};
