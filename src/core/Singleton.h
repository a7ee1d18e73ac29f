#pragma once
// Every data singleton and manager registers itself as the shared Instance when it is
// constructed and clears it when it is destroyed. The Game context owns them all.

namespace qm {

class SingletonBase {
public:
    virtual ~SingletonBase() = default;
};

template <class T>
class Singleton : public SingletonBase {
public:
    static inline T* Instance = nullptr;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // T is not constructed yet (nor still alive) here, so no checked downcast: every
    // singleton derives from Singleton<T> as its only base, at the same address.
    Singleton() { Instance = reinterpret_cast<T*>(this); }
    ~Singleton() override
    {
        if (static_cast<void*>(Instance) == static_cast<void*>(this)) Instance = nullptr;
    }
};

} // namespace qm
