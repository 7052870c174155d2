#pragma once

#include <map>

/// The kinds of advertisement.
enum ADS_TYPE { ADS_TYPE_BANNER = 2720, ADS_TYPE_INTERSTITIAL = 2722, ADS_TYPE_CROSSPROMO = 2723 };

/// The advertising service. It has no network behind it: it notes and logs what is asked for and draws nothing. A
/// full-screen advertisement is over as soon as it is requested, so nobody has to wait for one.
class AdsManager {
public:
    static AdsManager* getInstance();

    /// Requests an advertisement. True when it stays up, as only the banner does.
    bool showAds(ADS_TYPE type);
    void removeAds(ADS_TYPE type);
    /// Hides an advertisement without removing it, or uncovers it again.
    void setVisiable(ADS_TYPE type, bool visible);

    /// Whether an advertisement of that kind is up and not hidden.
    bool isShowing(ADS_TYPE type) const;
    /// How often `showAds` has asked for that kind.
    int timesRequested(ADS_TYPE type) const { return slots_.at(type).requests; }

private:
    struct Slot {
        const char* name;
        int requests = 0;
        bool up = false;
        bool hidden = false;
    };

    std::map<ADS_TYPE, Slot> slots_{{ADS_TYPE_BANNER, {"banner"}},
                                    {ADS_TYPE_INTERSTITIAL, {"interstitial"}},
                                    {ADS_TYPE_CROSSPROMO, {"cross-promotion"}}};
};
