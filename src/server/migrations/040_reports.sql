-- What players report to the moderators. A row outlives its object and its handling: the reporter may still ask for
-- the moderators' answer.

CREATE TABLE reports (
    id INTEGER PRIMARY KEY,
    type TEXT NOT NULL CHECK (type IN ('upload', 'comment')),
    object_id INTEGER NOT NULL,
    reporter_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    reason TEXT NOT NULL,
    message TEXT NOT NULL,
    state TEXT NOT NULL DEFAULT 'open' CHECK (state IN ('open', 'resolved', 'deleted')),
    answer TEXT NOT NULL DEFAULT '',
    created_at INTEGER NOT NULL
) STRICT;
CREATE INDEX reports_by_object ON reports (type, object_id);
CREATE INDEX reports_by_state ON reports (state);
