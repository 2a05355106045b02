#include "platform/storage/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/storage/LoopbackServer.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

// Polls the way the main loop does, between frames.
bool WaitUntilDone(const WebRequest& request) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return request.IsDone();
}

std::string HttpResponse(const std::string& statusLine, const std::string& body) {
    return "HTTP/1.1 " + statusLine + "\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

TEST(WebRequestTest, ReadsAFileUrl) {
    TempFolder folder;
    const std::string text = "{\"items\": [{\"key\": \"A\", \"value\": \"中文\"}]}";
    std::ofstream(folder / "Velmora_zh.json", std::ios::binary) << text;

    const auto request = WebRequest::Get("file://" + (folder / "Velmora_zh.json").string());
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Text(), text);
    EXPECT_EQ(request->Error(), "");
}

TEST(WebRequestTest, GetsFromAnHttpServer) {
    const std::string body = "{\"items\": []}";
    LoopbackServer server(HttpResponse("200 OK", body));

    const auto request = WebRequest::Get(server.Url("/data/Velmora_en.json"));
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Text(), body);
    EXPECT_TRUE(server.Request().starts_with("GET /data/Velmora_en.json HTTP/1.1\r\n")) << server.Request();
}

TEST(WebRequestTest, HttpErrorStatusIsAFailure) {
    LoopbackServer server(HttpResponse("404 Not Found", "no such file"));

    const auto request = WebRequest::Get(server.Url("/missing.json"));
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_NE(request->Error().find("404"), std::string::npos) << request->Error();
}

TEST(WebRequestTest, UnreachableOrUnsupportedUrlsFinishAsFailures) {
    TempFolder folder;
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/Velmora_en.json",
        "file://" + (folder / "missing.json").string(),
        "ftp://127.0.0.1/Velmora_en.json",
        "scp://127.0.0.1/Velmora_en.json",
        "not a url at all",
    };
    for (const std::string& url : urls) {
        const auto request = WebRequest::Get(url);
        ASSERT_TRUE(WaitUntilDone(*request)) << url;
        EXPECT_FALSE(request->Succeeded()) << url;
        EXPECT_NE(request->Error(), "") << url;
        EXPECT_EQ(request->Text(), "") << url;
    }
}

TEST(WebRequestTest, DroppingAnUnfinishedRequestCancelsIt) {
    LoopbackServer silent("");
    auto request = WebRequest::Get(silent.Url("/Velmora_jp.json"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Text(), "");

    // Far below the transfer time-out: the drop must not wait for it.
    const auto start = std::chrono::steady_clock::now();
    request.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace vekt
