// How long one request that waits for its reply takes on the X server named by DISPLAY: the
// least a repaint costs that has to wait for the server before it may draw into the memory it
// shares with it. A plain client of the server, on one thread, without the toolkit.
//   bench_x_round_trip [ROUND_TRIPS]
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    const int roundTrips = argc > 1 ? std::atoi(argv[1]) : 20000;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) || roundTrips <= 0) {
        std::fprintf(stderr, "no X server, or no round trips to make\n");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < roundTrips; ++i) {
        const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection.get());
        std::free(xcb_get_input_focus_reply(connection.get(), cookie, nullptr));
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    std::printf("round_trip_us=%.1f\n", spent.count() / roundTrips);
    return 0;
}
