-- When a moderator began a mail to the support.
CREATE TABLE express_mails (
    user_id INTEGER NOT NULL REFERENCES users (id),
    created_at INTEGER NOT NULL
) STRICT;
