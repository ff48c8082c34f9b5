// A stand-in for an OpenAI-compatible chat upstream that answers every POST with a fixed
// completion, optionally after a delay. Loopback only; used by the relay's load benchmarks.
#include "server/worker_pool.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: talvio-relay-bench-upstream PORT [DELAY_MS]\n");
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int delayMs = argc > 2 ? std::atoi(argv[2]) : 0;
    const std::string completion =
        R"({"id":"bench","object":"chat.completion","created":1,"model":"bench","choices":[{"index":0,"message":{"role":"assistant","content":"Hello! How can I help you today?"},"finish_reason":"stop"}],"usage":{"prompt_tokens":9,"completion_tokens":9,"total_tokens":18}})";

    httplib::Server server;
    server.new_task_queue = [] { return new relay::WorkerPool(4096, 64); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1000000);
    server.set_keep_alive_timeout(30);
    int listenSocket = -1;
    server.set_socket_options([&](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket = sock;
    });
    server.Post(".*", [&](const httplib::Request &, httplib::Response &res) {
        if (delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        res.set_content(completion, "application/json");
    });
    if (!server.bind_to_port("127.0.0.1", port)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    ::listen(listenSocket, 4096);
    server.listen_after_bind();
    return 0;
}
