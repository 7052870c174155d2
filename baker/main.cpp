#include "Bake.h"

#include <iostream>

int main()
{
    baker::Bakery bakery(CORAL_BAKE_CACHE);
    bakery.attempt(CORAL_ASSETS, [&] { baker::bake(CORAL_ASSETS, CORAL_RESOURCES, bakery); });
    for (const std::string& error : bakery.errors())
        std::cerr << "error: " << error << '\n';
    return bakery.errors().empty() ? 0 : 1;
}
