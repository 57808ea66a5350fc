// Leaks 400 bytes in code of its own that QtDBus calls: the marshalling of a
// type of its own, which QtDBus runs to learn the type's D-Bus signature.
// Run with the leak suppressions, LeakSanitizer must report the leak.

#include <QDBusArgument>
#include <QDBusMetaType>
#include <cstdio>

namespace {

struct Marshalled {
    int value = 0;
};

int* leaked = nullptr;

}  // namespace

Q_DECLARE_METATYPE(Marshalled)

QDBusArgument& operator<<(QDBusArgument& argument, const Marshalled& marshalled) {
    leaked = new int[100];
    leaked = nullptr;
    argument.beginStructure();
    argument << marshalled.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Marshalled& marshalled) {
    argument.beginStructure();
    argument >> marshalled.value;
    argument.endStructure();
    return argument;
}

int main() {
    qDBusRegisterMetaType<Marshalled>();
    std::printf("signature %s\n", QDBusMetaType::typeToSignature(QMetaType::fromType<Marshalled>()));
    std::fflush(stdout);  // the leak's report ends the process before its output is flushed
}
