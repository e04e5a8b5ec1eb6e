"""A browser driven through its WebDriver server by Selenium (chromedriver for Chromium,
WebKitWebDriver for WebKitGTK): WebDriver's navigation, which waits for the document's load,
its script, which settles a returned promise, and its actions, which the browser turns into its
window's own pointer and key events."""
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.remote.remote_connection import RemoteConnection

from browser import Browser

# A driver that never answers (its browser never came up, say) fails the command, not hangs it.
RemoteConnection.set_timeout(120)


class WebDriverBrowser(Browser):
    """The session's `driver` is set by the engine's own start."""

    def navigate(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def click(self, x, y, times=1):
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(int(x), int(y))
        for _ in range(times):
            actions.pointer_action.click()
        actions.perform()

    def keys(self, *keys):
        chain = ActionChains(self.driver, duration=0)
        for key in keys:
            chain.send_keys(key)
        chain.perform()

    def chord(self, modifier, key):
        ActionChains(self.driver, duration=0).key_down(modifier).send_keys(key) \
            .key_up(modifier).perform()
