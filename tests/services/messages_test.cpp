/*
 * Runs the connected services against a scratch folder that stands in for the message server and
 * records what they deliver, open and log. `Publish` changes the list of messages and `Pass` lets
 * time go by until the answers are in. Restarting on the same data folder shows what the services
 * remember.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/storage/file_system.h"
#include "services/connect.h"
#include "services/messaging.h"
#include "services/notifications.h"
#include "services/share.h"
#include "services/url.h"
#include "support/scratch_folder.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConnectedServices : public testing::Test {
 protected:
  ConnectedServices() { Restart(); }

  // Replaces the services but keeps the folder and the recorded lists, so `heard` adds up over
  // restarts and would show a message that came twice.
  void Restart() {
    app.emplace(BuildSettings{.links = {.compose = "https://example.com/post"}},
                Device{.dataFolder = folder.path + "/data"});
    Connect(*app, disk, {.url = FileUrl(folder.path)}, [this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    app->messaging->Subscribe({.onToken = [](auto) {},
                               .onMessage = [this](auto message) { heard.push_back(message.id); }});
  }

  void Publish(std::string_view messages) { disk.Write(folder.path + "/messages.json", messages); }

  // The first update moves the clock and may start requests, the wait lets them finish, and the
  // last update hands out their answers without further time passing.
  void Pass(float seconds) {
    app->Update(seconds);
    app->WaitUntilIdle();
    app->Update(0);
  }

  support::ScratchFolder folder;
  engine::Disk disk{engine::Disk::Sync::Never};
  std::optional<Services> app;
  std::vector<std::string> opened, heard, logged;
  engine::LogRedirect log{[this](auto, std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(ConnectedServices, EachMessageArrivesOnceEvenAcrossRestarts) {
  Publish(R"({"messages": [{"id": "camp"}]})");
  Pass(0);
  Publish(R"({"messages": [{"id": "camp"}, {"id": "pool"}]})");
  // Ten seconds are too few for the list to be fetched again, so "pool" stays unheard until 300
  // more have passed.
  Pass(10);
  EXPECT_THAT(heard, ElementsAre("camp"));
  Pass(300);
  Restart();
  Pass(0);
  EXPECT_THAT(heard, ElementsAre("camp", "pool"));
}

TEST_F(ConnectedServices, AMalformedListOfMessagesDeliversNothing) {
  // In turn: no JSON, no object at the top, an id that is a number, and a title that is a list.
  // Each is logged once, hence the four lines below.
  for (const char* text : {"<html>", "[]", R"({"messages": [{"id": 1}]})",
                           R"({"messages": [{"id": "a", "notification": {"title": []}}]})"}) {
    Publish(text);
    Pass(300);
  }
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(logged.size(), 4);
}

TEST_F(ConnectedServices, TheSecondRefusalOfNotificationsIsFinal) {
  // After the first refusal the services may still explain and ask again; after the second they
  // may not. The restart in each round makes the answer come from storage.
  for (const bool mayAskAgain : {true, false}) {
    app->notifications->RequestPermission();
    ASSERT_TRUE(app->notifications->IsAskingPermission());
    app->notifications->AnswerPermission(false);
    Restart();
    EXPECT_EQ(app->notifications->ShouldExplainPermission(), mayAskAgain);
  }
  app->notifications->RequestPermission();
  EXPECT_FALSE(app->notifications->IsAskingPermission());

  app->notifications->RegisterChannel({.id = "news"});
  app->notifications->Post({.channel = "news", .title = "Camp"});
  EXPECT_THAT(app->notifications->Displayed(), IsEmpty());
}

TEST_F(ConnectedServices, TheBrowserGetsWebAddressesOnly) {
  // An empty address, a local file, something that reads as a command-line option, and a web
  // address with a line break in it.
  for (const char* url : {"", "file:///etc/passwd", "--help", "https://a.example/\n-x"}) {
    app->browser->Open(url);
  }
  app->share->Post({.message = "Out & about", .link = "https://a.example/?b=c"});
  // The ampersand in the message becomes %26; left as it was, it would end the text and begin
  // another parameter.
  EXPECT_THAT(opened, ElementsAre("https://example.com/post?text=Out%20%26%20about"
                                  "&url=https%3A%2F%2Fa.example%2F%3Fb%3Dc"));
}

}  // namespace
}  // namespace services
