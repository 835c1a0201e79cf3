-- The reports that a player has sent lately, for the host's limit on how often they may.
CREATE INDEX reports_by_reporter ON reports (reporter_id, created_at);
