/*
 * Lets sessions of different scope be started, ended and asked for their named values alike.
 */
#pragma once

namespace quelvar::framework {

class DualDictionary;

class ISession {
public:
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    virtual DualDictionary& Values() = 0;

protected:
    // Protected and not virtual, so outside code cannot delete a session through this interface.
    ~ISession() = default;
};

} // namespace quelvar::framework
