#pragma once

#include <vector>

/// Something that may answer the back key.
class KeypadDelegate {
public:
    /// True when the key was handled. One tap calls it twice: as the key goes down, and as it comes up.
    virtual bool onBackKeyDown() = 0;

protected:
    ~KeypadDelegate() = default;
};

/// Offers the back key to its delegates, the newest first, until one handles it.
class KeypadDispatchCenter {
public:
    KeypadDispatchCenter();

    static KeypadDispatchCenter* getInstance();

    /// The delegate must be removed before it is destroyed.
    void addDelegate(KeypadDelegate* delegate) { delegates_.push_back(delegate); }
    void removeDelegate(KeypadDelegate* delegate) { std::erase(delegates_, delegate); }

private:
    void dispatchBackKey();

    std::vector<KeypadDelegate*> delegates_;
};
