// Run by the single-instance test as a second process: exits with 0 when it got the first
// guard and with 1 when another process holds it.
#include "platform/single_instance.hpp"

int main() {
    const qelmora::platform::SingleInstanceGuard guard("Qelmora");
    return guard.IsFirstInstance() ? 0 : 1;
}
