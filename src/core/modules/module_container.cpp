#include "core/modules/module_container.h"

#include <algorithm>

#include "core/kernel/kernel_log.h"
#include "core/services/service_resolver.h"
#include "engine/scene/game_object.h"

namespace glitzway::core {

using engine::Ref;

bool ModuleContainer::Entry::IsDue(int fromStage, int toStage) const {
    return status == Status::Available && module && fromStage <= module->Stage() && module->Stage() <= toStage;
}

ModuleContainer::ModuleContainer(TaskFactory& taskFactory, IServiceResolver& serviceResolver)
    : _taskFactory(taskFactory), _serviceResolver(serviceResolver) {
    for (Ref<IModule> module : taskFactory.gameObject().GetComponentsInChildren<IModule>()) {
        const std::type_info& type = typeid(*module.get());
        if (Find(type)) {
            KernelLog::Error("module {} is on the kernel twice - keeping the first", engine::ShortTypeName(type));
        } else {
            _entries.push_back({&type, module});
        }
    }
}

void ModuleContainer::Init(int fromStage, int toStage) {
    KernelLog::Debug("requested blocking initialization of modules stages {} to {}", fromStage, toStage);
    for (Entry& entry : _entries) {
        if (!entry.IsDue(fromStage, toStage)) continue;
        KernelLog::Debug("located module {}", entry.name());
        if (!BeginForStage(entry)) continue;

        if (TaskEnding ending = HandleNow(entry); IsOk(ending)) {
            KernelLog::Debug("successfully initialized module {}", entry.name());
        } else {
            KernelLog::Debug("failed to initalize module {}: {}", entry.name(), ending);
        }
    }
}

void ModuleContainer::Init(int fromStage, int toStage, engine::Delegate<> handler) {
    KernelLog::Debug("requesgted non blocking initialization of modules stages {} to {}; total available: {}",
                     fromStage, toStage, std::ranges::count(_entries, Status::Available, &Entry::status));
    std::vector<TaskPtr> initializers;
    auto remaining = std::make_shared<int>(0);
    for (Entry& entry : _entries) {
        if (!entry.IsDue(fromStage, toStage) || !BeginForStage(entry)) continue;
        KernelLog::Debug("located module {} - starting init", entry.name());
        initializers.push_back(entry.initializer);
        ++*remaining;
        entry.initializer->Done +=
            {this, [this, &entry, remaining](TaskEnding ending) {
                 KernelLog::Debug("{} with module {} ({}); {} modules remaining",
                                  IsOk(ending) ? "successfully done" : "failed", entry.name(), ending, --*remaining);
                 Finish(entry, ending);
             }};
    }
    _taskFactory->Parallelize(std::move(initializers))->Start([handler](TaskEnding) { handler(); });
}

Ref<IModule> ModuleContainer::Get(const std::type_info& moduleType) {
    Entry* entry = Find(moduleType);
    if (!entry) return nullptr;

    if (entry->status == Status::Initializing) {
        KernelLog::Error("module {} is initializing and cannot be retrieved at the moment", entry->name());
    } else if (entry->status == Status::Available && BeginOnDemand(*entry)) {
        HandleNow(*entry);
        LogOutcomeOnDemand(*entry);
        StartIfLate(*entry);
    }
    return entry->status == Status::Initialized ? entry->module : nullptr;
}

void ModuleContainer::Get(const std::type_info& moduleType, Handler handler) {
    Entry* entry = Find(moduleType);
    if (entry && entry->status == Status::Initialized) {
        handler(TaskEnding::Done, entry->module);
    } else if (entry && entry->status == Status::Initializing) {
        entry->initializer->Done += [handler, module = entry->module](TaskEnding ending) { handler(ending, module); };
    } else if (entry && entry->status == Status::Available && BeginOnDemand(*entry)) {
        entry->initializer->Start({this, [this, entry, handler](TaskEnding ending) {
                                       Finish(*entry, ending);
                                       LogOutcomeOnDemand(*entry);
                                       handler(ending, IsOk(ending) ? entry->module : nullptr);
                                       StartIfLate(*entry);
                                   }});
    } else {
        handler(TaskEnding::Cancelled, nullptr);
    }
}

std::vector<Ref<IModule>> ModuleContainer::Modules() const {
    std::vector<Ref<IModule>> modules;
    for (const Entry* entry : _modules) modules.push_back(entry->module);
    return modules;
}

void ModuleContainer::Start() {
    if (_started) {
        KernelLog::Warning("Start called twice!");
        return;
    }
    // By index: starting one module may initialise another.
    for (std::size_t i = 0; i < _modules.size(); ++i) {
        const Entry& entry = *_modules[i];
        KernelLog::Debug("starting module {}", entry.name());
        try {
            entry.module->StartModule();
        } catch (const std::exception& error) {
            KernelLog::Error("failed to initialize module {}:{}", entry.name(), error.what());
        }
    }
    _started = true;
}

void ModuleContainer::Stop() {
    if (!_started || _stopped) {
        KernelLog::Warning("{}", _started ? "Stop called twice!" : "Stop called before Start!");
        return;
    }
    for (const Entry* entry : std::vector(_modules)) {
        KernelLog::Debug("stopping and terminating module {}", entry->name());
        entry->module->StopModule();
        entry->module->Terminate();
    }
    _stopped = true;
}

ModuleContainer::Entry* ModuleContainer::Find(const std::type_info& moduleType) {
    auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return *entry.type == moduleType; });
    return found == _entries.end() ? nullptr : &*found;
}

TaskPtr ModuleContainer::BeginForStage(Entry& entry) {
    if (!Begin(entry)) KernelLog::Error("failed to retrieve initializer for module {}", entry.name());
    return entry.initializer;
}

TaskPtr ModuleContainer::BeginOnDemand(Entry& entry) {
    if (!Begin(entry)) KernelLog::Debug("unable to retrieve initializer for module {} failed", entry.name());
    return entry.initializer;
}

TaskPtr ModuleContainer::Begin(Entry& entry) {
    entry.initializer = entry.module->GetInitializer(*this);
    entry.status = entry.initializer ? Status::Initializing : Status::Failed;
    return entry.initializer;
}

TaskEnding ModuleContainer::HandleNow(Entry& entry) {
    try {
        TaskEnding ending = TaskPtr(entry.initializer)->Handle();
        Finish(entry, ending);
        return ending;
    } catch (...) {
        Finish(entry, TaskEnding::Exception);
        throw;
    }
}

void ModuleContainer::Finish(Entry& entry, TaskEnding ending) {
    entry.initializer = nullptr;
    entry.status = IsOk(ending) ? Status::Initialized : Status::Failed;
    if (IsOk(ending)) _modules.push_back(&entry);
}

void ModuleContainer::LogOutcomeOnDemand(const Entry& entry) const {
    bool succeeded = entry.status == Status::Initialized;
    KernelLog::Debug("{} module {}", succeeded ? "successfully initialized" : "failed to initialize", entry.name());
}

void ModuleContainer::StartIfLate(const Entry& entry) const {
    if (!_started || entry.status != Status::Initialized) return;
    entry.module->StartModule();
    KernelLog::Debug("starting module {}", entry.name());
}

}  // namespace glitzway::core
