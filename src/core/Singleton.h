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
    Singleton() { Instance = static_cast<T*>(this); }
    ~Singleton() override
    {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
    }
};

} // namespace qm
