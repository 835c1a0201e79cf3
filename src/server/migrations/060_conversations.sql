-- Private conversations and tickets. One is closed while fewer than two of its participants are present.

CREATE TABLE conversations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    type TEXT NOT NULL CHECK (type IN ('pm', 'ticket')),
    name TEXT NOT NULL DEFAULT '',
    admin_id INTEGER NOT NULL REFERENCES users
) STRICT;

CREATE TABLE participants (
    id INTEGER PRIMARY KEY,
    conversation_id INTEGER NOT NULL REFERENCES conversations ON DELETE CASCADE,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    state TEXT NOT NULL DEFAULT 'present' CHECK (state IN ('present', 'left', 'unfollowed', 'kicked')),
    notify INTEGER NOT NULL DEFAULT 1,
    last_read_id INTEGER NOT NULL DEFAULT 0,
    kicked_id INTEGER NOT NULL DEFAULT 0,  -- the entry of their latest kick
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
