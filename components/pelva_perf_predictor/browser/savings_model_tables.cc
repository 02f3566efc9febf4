#include "components/pelva_perf_predictor/browser/savings_model_tables.h"

namespace pelva_perf_predictor {

// Page weights of 0 leave a feature out of the sum; it is still standardised
// and tested for outliers.
const std::array<double, kNumFeatures> kModelWeights = {
    0.12337659866050482,     // 0
    0.0,                     // 1
    0.0,                     // 2
    0.0,                     // 3
    0.0,                     // 4
    0.006894977221883717,    // 5
    -0.0053057834130837605,  // 6
    0.012862385567785137,    // 7
    -0.022571575512130217,   // 8
    0.0,                     // 9
    0.03128111390815784,     // 10
    -0.008905984853438976,   // 11
    0.0,                     // 12
    -0.012493676378740588,   // 13
    -0.01817560552389195,    // 14
    -0.008378072321895977,   // 15
    0.0,                     // 16
    0.0,                     // 17
    0.002283231356917989,    // 18
    0.048919735990114545,    // 19
    0.0,                     // 20
    0.0,                     // 21
    0.0,                     // 22
    0.03710665420979194,     // 23 Google Analytics
    0.014291396463246602,    // 24 Facebook
    0.0,                     // 25 Google CDN
    0.0,                     // 26 Twitter
    0.0,                     // 27 Other Google APIs/SDKs
    0.0,                     // 28 Scorecard Research
    0.0,                     // 29 Sortable
    0.39537140102916657,     // 30 Google/Doubleclick Ads
    0.0,                     // 31 Adobe Tag Manager
    0.0,                     // 32 Google Tag Manager
    0.0,                     // 33 Chartbeat
    0.0,                     // 34 Amazon Ads
    0.0,                     // 35 Salesforce
    0.0,                     // 36 Adobe Test & Target
    0.0,                     // 37 YouTube
    0.0,                     // 38 Outbrain
    0.0,                     // 39 Tumblr
    0.0,                     // 40 WordPress
    0.0,                     // 41 Bing Ads
    0.0,                     // 42 New Relic
    0.0,                     // 43 JuicyAds
    0.5984031539555243,      // 44 Audience 360
    0.0,                     // 45 Revcontent
    0.0,                     // 46 Pubmatic
    0.0,                     // 47 AppNexus
    0.0,                     // 48 SpotXchange
    0.0,                     // 49 AOL / Oath / Verizon Media
    0.0,                     // 50 Amazon Web Services
    0.5819796534516541,      // 51 LoopMe
    0.0,                     // 52 Quantcast
    0.0,                     // 53 Click4Assistance
    0.0,                     // 54 Hotjar
    0.0,                     // 55 Snapchat
    0.0,                     // 56 jQuery CDN
    0.0,                     // 57 Segment
    0.0,                     // 58 Usabilla
    0.0,                     // 59 Nativo
    0.0,                     // 60 Sharethrough
    0.0,                     // 61 Twitter Online Conversion Tracking
    0.0,                     // 62 BounceX
    0.0,                     // 63 Integral Ad Science
    0.0,                     // 64 Rubicon Project
    0.0,                     // 65 Index Exchange
    -0.6601745015855838,     // 66 Sentry
    0.0,                     // 67 Cloudflare CDN
    0.0,                     // 68 VigLink
    0.0,                     // 69 Optimizely
    0.0,                     // 70 Ensighten
    0.0,                     // 71 Criteo
    0.0,                     // 72 Nielsen NetRatings SiteCensus
    0.0,                     // 73 Cookie-Script.com
    0.0,                     // 74 Rackspace
    0.0,                     // 75 Adobe TypeKit
    0.0,                     // 76 Stripe
    0.0,                     // 77 Trust Pilot
    0.0,                     // 78 Polyfill service
    0.0,                     // 79 Affiliate Window
    0.0,                     // 80 FontAwesome CDN
    0.0,                     // 81 Bootstrap CDN
    -1.3967255076899114,     // 82 Auto Link Maker
    0.0,                     // 83 Embedly
    0.0,                     // 84 JSDelivr CDN
    0.0,                     // 85 OneSignal
    0.0,                     // 86 The Trade Desk
    0.0,                     // 87 Instagram
    0.0,                     // 88 PayPal
    0.0,                     // 89 Taboola
    0.0,                     // 90 Opentag
    0.0,                     // 91 Brightcove
    0.0,                     // 92 VWO
    0.0,                     // 93 Rambler
    0.0,                     // 94 Media Math
    0.0,                     // 95 Google Maps
    0.0,                     // 96 Unpkg
    0.0,                     // 97 Yandex Share
    0.0,                     // 98 Yandex Metrica
    0.0,                     // 99 Yandex CDN
    0.0,                     // 100 Amplitude Mobile Analytics
    -0.6666677255779397,     // 101 Yahoo!
    0.0,                     // 102 Yandex Ads
    0.0,                     // 103 piano
    0.0,                     // 104 Moat
    0.0,                     // 105 Parse.ly
    0.0,                     // 106 Unruly Media
    0.0,                     // 107 Skimbit
    0.0,                     // 108 ZenDesk
    0.0,                     // 109 Silverpop
    0.0,                     // 110 AddThis
    0.0,                     // 111 Polldaddy
    0.0,                     // 112 Dailymotion
    0.0,                     // 113 Disqus
    0.0,                     // 114 Alexa
    0.0,                     // 115 Mailchimp
    0.0,                     // 116 Tealium
    0.0,                     // 117 LiveChat
    0.0,                     // 118 DemandBase
    0.0,                     // 119 Tencent
    0.0,                     // 120 Oracle Recommendations On Demand
    0.0,                     // 121 Mixpanel
    0.0,                     // 122 PerimeterX Bot Defender
    0.0,                     // 123 Evidon
    0.0,                     // 124 Media.net
    0.0,                     // 125 Ghostery Enterprise
    0.0,                     // 126 LongTail Ad Solutions
    0.0,                     // 127 Sailthru
    0.0,                     // 128 Marketplace Web Service
    0.0,                     // 129 Pinterest
    0.0,                     // 130 BrightTag / Signal
    0.0,                     // 131 mPulse
    0.0,                     // 132 ForeSee
    0.0,                     // 133 Permutive
    0.6882150688542139,      // 134 FirstImpression
    0.0,                     // 135 Connatix
    0.0,                     // 136 Media Management Technologies
    0.0,                     // 137 Mobify
    0.0,                     // 138 Yieldify
    0.0,                     // 139 Crazy Egg
    0.0,                     // 140 SurveyMonkey
    0.0,                     // 141 Touch Commerce
    0.0,                     // 142 RichRelevance
    0.0,                     // 143 Reevoo
    0.0,                     // 144 Micropat
    0.0,                     // 145 Playbuzz
    0.0,                     // 146 Po.st
    0.0,                     // 147 Fastly
    0.0,                     // 148 eBay
    0.0,                     // 149 TRUSTe
    0.0,                     // 150 Qualtrics
    0.0,                     // 151 Aggregate Knowledge
    0.0,                     // 152 Digioh
    0.0,                     // 153 Gigya
    0.0,                     // 154 Crowd Control
    0.0,                     // 155 LinkedIn Ads
    0.0,                     // 156 Riskified
    0.0,                     // 157 BlueKai
    0.0,                     // 158 AMP
    0.0,                     // 159 eXelate
    0.0,                     // 160 Captify Media
    0.0,                     // 161 Hola Networks
    0.0,                     // 162 Polar Mobile Group
    0.0,                     // 163 Apester
    0.0,                     // 164 StreamRail
    0.0,                     // 165 SpringServer
    0.0,                     // 166 Monetate
    0.0,                     // 167 Adobe Scene7
    0.0,                     // 168 Opta
    0.0,                     // 169 FLXone
    0.0,                     // 170 Sift Science
    0.0,                     // 171 Accuweather
    0.0,                     // 172 Lucky Orange
    0.0,                     // 173 AWeber
    0.0,                     // 174 Salesforce.com
    0.0,                     // 175 Wistia
    0.0,                     // 176 Histats
    0.0,                     // 177 ShareThis
    0.0,                     // 178 Adyoulike
    0.0,                     // 179 Pusher
    0.0,                     // 180 PERFORM
    0.0,                     // 181 Pingdom RUM
    0.0,                     // 182 Cloudflare
    0.0,                     // 183 Hubspot
    0.0,                     // 184 Curalate
    0.0,                     // 185 Decibel Insight
    0.0,                     // 186 Mouseflow
    0.0,                     // 187 Symantec
    1.157031326454923,       // 188 Proper Media
    0.0,                     // 189 Vimeo
    0.0,                     // 190 LivePerson
    0.0,                     // 191 Clicktale
    0.0,                     // 192 iPerceptions
    0.0,                     // 193 Sekindo
    0.0,                     // 194 OpenX
    0.0,                     // 195 Teads
    0.0,                     // 196 sovrn
    0.0,                     // 197 GumGum
    0.0,                     // 198 Microsoft Hosted Libs
    0.0,                     // 199 Vox Media
    0.0,                     // 200 Concert
    0.0,                     // 201 Xaxis
    0.0,                     // 202 unpkg
    0.0,                     // 203 Maxymiser
    0.0,                     // 204 Kaltura Video Platform
    0.0,                     // 205 SoundCloud
    0.0,                     // 206 Kargo
    0.0,                     // 207 TripleLift
    0.0,                     // 208 Trip Advisor
    0.0,                     // 209 Cloudinary
    0.0,                     // 210 Tawk.to
    0.0,                     // 211 Klevu Search
    0.0,                     // 212 Yandex APIs
};

}  // namespace pelva_perf_predictor
