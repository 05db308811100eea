#!/usr/bin/python3
"""A mail submission server for the tests: STARTTLS required before AUTH
(or, with --implicit, TLS from the first byte), AUTH required before MAIL. Every EHLO, login and message is written as one
JSON line to the log file; "READY" on stdout once it listens."""

import argparse
import base64
import json
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, required=True)
parser.add_argument("--cert", required=True)
parser.add_argument("--key", required=True)
parser.add_argument("--user", required=True)
parser.add_argument("--password", required=True)
parser.add_argument("--log", required=True)
parser.add_argument("--implicit", action="store_true")
args = parser.parse_args()


def log(event):
    with open(args.log, "a", encoding="utf-8") as f:
        f.write(json.dumps(event) + "\n")


class Authenticator:
    def __call__(self, server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode() == args.user
              and auth_data.password.decode() == args.password)
        log({"event": "auth", "tls": bool(session.ssl) or args.implicit, "mechanism": mechanism, "ok": ok})
        return AuthResult(success=ok, handled=False)


class Handler:
    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        log({"event": "ehlo", "tls": bool(session.ssl) or args.implicit})
        session.host_name = hostname
        return responses

    async def handle_DATA(self, server, session, envelope):
        log({"event": "message", "tls": bool(session.ssl) or args.implicit,
             "mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
             "data": base64.b64encode(envelope.original_content or envelope.content).decode()})
        return "250 Message accepted"


context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(args.cert, args.key)
if args.implicit:
    # The socket itself is TLS: a client that does not speak it fails the
    # handshake before any command.
    controller = Controller(Handler(), hostname="127.0.0.1", port=args.port,
                            ssl_context=context, authenticator=Authenticator(),
                            auth_required=True, auth_require_tls=False)
else:
    controller = Controller(Handler(), hostname="127.0.0.1", port=args.port,
                            tls_context=context, require_starttls=True,
                            authenticator=Authenticator(), auth_required=True,
                            auth_require_tls=True)
controller.start()
print("READY", flush=True)
try:
    sys.stdin.read()
finally:
    controller.stop()
