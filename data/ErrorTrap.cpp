#include "data/ErrorTrap.h"

#include "data/Messages.h"

bool ErrorTrap::reportIfFailed(const std::string& sProcName, Messenger& messenger) const
{
    if (!failed())
        return false;
    messenger.MessageBox(mDescription, sProcName, MessageIcon::Exclamation);
    return true;
}
