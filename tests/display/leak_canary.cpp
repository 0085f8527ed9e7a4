// A block of our own leaked on Wayland alone, under the leak checker's settings for the runs
// on display servers: the run must report it, with this file's function on its stack. Were
// the suppressions of system libraries too wide, or the full unwind to lose our frames, the
// leak checker would pass leaks of ours over in those runs; this run would then pass too,
// and its test fails.

#include <QGuiApplication>
#include <QRasterWindow>
#include <QTimer>

#include <cstdlib>
#include <cstring>

namespace {

[[gnu::noinline]] void LeakOfOurOwn()
{
    void* block = std::malloc(48);
    std::memset(block, 1, 48);
    // Keeps the allocation: otherwise the compiler may drop a block that nothing reads.
    asm volatile("" : : "g"(block) : "memory");
}

// Overwrites the stack where the block's address was, so only the heap could still hold it.
[[gnu::noinline]] void ScrubStack()
{
    volatile char scratch[4096];
    for (volatile char& c : scratch)
        c = 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QRasterWindow window;
    window.resize(100, 100);
    window.show();
    // Leaked from the event loop, as a handler's block would be.
    QTimer::singleShot(100, [] {
        LeakOfOurOwn();
        ScrubStack();
        QGuiApplication::quit();
    });
    return application.exec();
}
