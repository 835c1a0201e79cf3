-- Private conversations and tickets.

CREATE TABLE conversations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    type TEXT NOT NULL DEFAULT 'pm',
    name TEXT NOT NULL DEFAULT '',
    admin_id INTEGER NOT NULL REFERENCES users,
    closed INTEGER NOT NULL DEFAULT 0
) STRICT;

CREATE TABLE participants (
    id INTEGER PRIMARY KEY,
    conversation_id INTEGER NOT NULL REFERENCES conversations ON DELETE CASCADE,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    present INTEGER NOT NULL DEFAULT 1,  -- 0 after leaving or being kicked
    notify INTEGER NOT NULL DEFAULT 1,
    last_read_id INTEGER NOT NULL DEFAULT 0,
    UNIQUE (conversation_id, user_id)
) STRICT;
CREATE INDEX participants_by_user ON participants (user_id);

CREATE TABLE messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    conversation_id INTEGER NOT NULL REFERENCES conversations ON DELETE CASCADE,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,  -- the author, or whom an event concerns
    type TEXT NOT NULL CHECK (type IN ('message', 'joined', 'left', 'kicked')),
    message TEXT NOT NULL,
    created_at INTEGER NOT NULL
) STRICT;
CREATE INDEX messages_of_conversation ON messages (conversation_id);
