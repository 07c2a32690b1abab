#pragma once

class GameModel;
struct StoreProduct;

// Tells every service that counts money of a completed purchase. Subscriptions are not reported.
void ReportRevenue(const GameModel& model, const StoreProduct& product);
