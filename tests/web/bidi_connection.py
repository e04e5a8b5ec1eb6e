"""A WebDriver BiDi session over the browser's websocket (Debian's python3-websocket): one
command at a time, its answer waited for; the events the session did not subscribe to never
come, and any other message is passed over."""
import json

import websocket

from checking import Failure

ANSWERS = 60.0


class BiDiError(Failure):
    """The browser answered a command with an error."""


class BiDiConnection:
    def __init__(self, url):
        # Firefox refuses a websocket handshake that names an origin, as a page's would.
        self.socket = websocket.create_connection(url, timeout=ANSWERS, suppress_origin=True)
        self.last = 0

    def call(self, method, **params):
        """The command's result; a BiDiError if the browser gave an error instead."""
        self.last += 1
        try:
            self.socket.send(json.dumps({"id": self.last, "method": method, "params": params}))
            while (message := json.loads(self.socket.recv())).get("id") != self.last:
                pass
        except (websocket.WebSocketException, OSError) as lost:
            raise BiDiError(f"{method}: no answer ({type(lost).__name__}: {lost})") from lost
        if message.get("type") == "error":
            raise BiDiError(f"{method}: {message.get('error')}: {message.get('message')}")
        return message["result"]

    def close(self):
        self.socket.close()
