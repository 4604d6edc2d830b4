#include "data/DatabasePassword.h"

#include "DatabasePasswordDefault.h" // made by the build from SEVENS_DB_PASSWORD

#include <cstdlib>

std::string GameDatabasePassword()
{
    if (const char* fromEnvironment = std::getenv("SEVENS_DB_PASSWORD");
        fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return kDefaultDatabasePassword;
}
