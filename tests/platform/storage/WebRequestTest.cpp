/*
 * Starts requests, polls them to their end and checks what they then offer: success, text and
 * error. File URLs are tried on both sides of the data folder's border, and HTTP ones against a
 * small loopback server that gives a prepared answer. A request that fails must still finish, with
 * an error and without text, so a caller can wait for IsDone alone. The last test drops a request
 * that is still waiting for its answer.
 */
#include "platform/storage/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/LoopbackServer.h"
#include "platform/storage/TempFolder.h"
#include "support/LoadedLibrary.h"

namespace vekt {
namespace {

// Polls the way the main loop does, between frames.
bool WaitUntilDone(const WebRequest& request) {
    // A request that never finishes fails its test after 20 seconds instead of hanging it. The
    // steady clock is not moved by changes of the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, for a request that finished during the last sleep.
    return request.IsDone();
}

// The length is taken from the body, so the client knows where the answer ends: {"items": []}
// gives 13.
std::string HttpResponse(const std::string& statusLine, const std::string& body) {
    return "HTTP/1.1 " + statusLine + "\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// libcurl and the twenty-odd libraries it brings would otherwise be loaded by every start of the game, which
// fetches nothing unless a scene names a URL.
TEST(WebRequestTest, LibcurlLoadsWithTheFirstRequest) {
    ExpectLoadedOnlyBy("libcurl", [] {
        const auto request = WebRequest::Get("file://" + (DataFolder() / "Velmora_en.json").string());
        // The result is not looked at, since only the loading of the library matters here.
        WaitUntilDone(*request);
        return true;
    });
}

TEST(WebRequestTest, ReadsAFileUrlInsideTheDataFolder) {
    const std::filesystem::path file = DataFolder() / "Velmora_zh.json";
    const auto expected = ReadTextFile(file);
    ASSERT_TRUE(expected);
    // The data folder is reached through a link beside the program, and a link from elsewhere may lead into it.
    TempFolder folder;
    // The target is made canonical, so the link holds an absolute path with no further links in
    // it.
    std::filesystem::create_symlink(std::filesystem::canonical(file), folder / "language.json");
    // Without a host, with localhost as host, and through a link outside the folder: what counts
    // is where the path leads, not how it is written.
    for (const std::string& url : {"file://" + file.string(), "file://localhost" + file.string(),
                                   "file://" + (folder / "language.json").string()}) {
        const auto request = WebRequest::Get(url);
        ASSERT_TRUE(WaitUntilDone(*request)) << url;
        EXPECT_TRUE(request->Succeeded()) << url << ": " << request->Error();
        EXPECT_EQ(request->Text(), *expected) << url;
        EXPECT_EQ(request->Error(), "") << url;
    }
}

// The counterpart of the test above: a link does not help when its target lies outside, even if
// the URL names only the link.
TEST(WebRequestTest, FileUrlsOutsideTheDataFolderAreRefused) {
    TempFolder folder;
    std::ofstream(folder / "secret.json", std::ios::binary) << "{\"secret\": 1}";
    std::filesystem::create_symlink(folder / "secret.json", folder / "link.json");
    const std::string data = DataFolder().string();
    // Among these are parent steps written plainly and as %2e%2e, which is ".." once decoded, a
    // host other than localhost, the scheme in capitals, and the data folder itself, which is no
    // file.
    const std::string urls[] = {
        "file://" + (folder / "secret.json").string(),
        "file://" + (folder / "link.json").string(),
        "file://" + data + "/../../" + std::filesystem::relative(folder / "secret.json", "/").string(),
        "file://" + data + "/%2e%2e/%2e%2e/" + std::filesystem::relative(folder / "secret.json", "/").string(),
        "file://" + data + "/../data-elsewhere/Velmora_en.json",
        "file://otherhost" + data + "/Velmora_en.json",
        "FILE://" + (folder / "secret.json").string(),
        "file://" + data,
    };
    ::testing::internal::CaptureStderr();
    for (const std::string& url : urls) {
        const auto request = WebRequest::Get(url);
        ASSERT_TRUE(WaitUntilDone(*request)) << url;
        EXPECT_FALSE(request->Succeeded()) << url;
        // A refusal has to end like any other failure, with an error to show and none of the
        // file's content.
        EXPECT_NE(request->Error(), "") << url;
        EXPECT_EQ(request->Text(), "") << url;
    }
    ::testing::internal::GetCapturedStderr();
}

TEST(WebRequestTest, GetsFromAnHttpServer) {
    const std::string body = "{\"items\": []}";
    LoopbackServer server(HttpResponse("200 OK", body));

    const auto request = WebRequest::Get(server.Url("/data/Velmora_en.json"));
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Text(), body);
    // The path must reach the server unchanged, in the request line of a GET.
    EXPECT_TRUE(server.Request().starts_with("GET /data/Velmora_en.json HTTP/1.1\r\n")) << server.Request();
}

TEST(WebRequestTest, HttpErrorStatusIsAFailure) {
    // The body that comes with the error status must not turn up as Text, or a caller could take
    // it for the data asked for.
    LoopbackServer server(HttpResponse("404 Not Found", "no such file"));

    const auto request = WebRequest::Get(server.Url("/missing.json"));
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_NE(request->Error().find("404"), std::string::npos) << request->Error();
    EXPECT_EQ(request->Text(), "");
}

TEST(WebRequestTest, UnreachableOrUnsupportedUrlsFinishAsFailures) {
    TempFolder folder;
    // A port nobody listens on, a file that is missing, two schemes that must not be served, and a
    // text that is no URL: each has to finish as a failure, not stay pending.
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
    // With an empty answer the request stays open, as the checks after the short sleep confirm.
    LoopbackServer silent("");
    auto request = WebRequest::Get(silent.Url("/Velmora_jp.json"));
    // Gives the transfer time to get under way, so that the drop meets a running request and not
    // one that has yet to start.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Text(), "");

    // Far below the transfer time-out: the drop must not wait for it.
    const auto start = std::chrono::steady_clock::now();
    // Destroys the request while its transfer is open; the time this takes is what the test
    // measures.
    request.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace vekt
