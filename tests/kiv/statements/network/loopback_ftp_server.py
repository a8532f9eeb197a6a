# An FTP server on the loopback address for the tests: one user with every
# right on the folder given, on a free port it prints once it listens.
import logging
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

authorizer = DummyAuthorizer()
authorizer.add_user(sys.argv[2], sys.argv[3], sys.argv[1], perm="elradfmwMT")
FTPHandler.authorizer = authorizer
FTPHandler.banner = "ready"
FTPHandler.auth_failed_timeout = 0
logging.basicConfig(level=logging.ERROR)
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
